#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""bash_completion_pty_test.py COMPLETION UMRECHNEN

Types command lines into an interactive bash on a pseudo-terminal, with the
completion sourced, presses Tab once and reads what readline did: the line
after the Tab and the completions it listed. Where a pair or unit is offered,
UMRECHNEN must then convert a value with each offer. Exits 77 (skip) without
bash.
"""
import os
import pty
import select
import shlex
import shutil
import subprocess
import sys
import tempfile

WAIT = 20  # seconds for bash to answer at all; a hang, not a measure

NUMBERS = ["1", "2", "3", "4", "5", "6", "7", "8"]
UNITS = ["meter", "m", "inches", "inch", "kilometer", "km", "meilen", "M", "celsius", "°C",
         "fahrenheit", "°F", "kelvin", "K", "sfr", "euro", "dollar", "$", "dm", "lire"]

# What is typed before the Tab, the line after it, and what is listed.
CASES = [
    ("umrechnen --b", "umrechnen --ba", ["--back", "--batch"]),
    ("umrechnen fahr", "umrechnen fahrenheit ", []),
    ("umrechnen --back ", "umrechnen --back ", NUMBERS),
    ("umrechnen -bs , ", "umrechnen -bs , ", NUMBERS),
    ("umrechnen -s ", "umrechnen -s ", [",", "."]),
    ("umrechnen --separator=", "umrechnen --separator=", [",", "."]),
    ("umrechnen --separator=, ", "umrechnen --separator=, ", NUMBERS + UNITS),
    ("umrechnen --separator=, fahrenheit ", "umrechnen --separator=, fahrenheit ",
     ["in", "nach", "celsius", "°C"]),
    # --list takes no pair and no value, and only some options; --batch
    # takes a pair's words, as the values' pair, and no value.
    ("umrechnen --list ", "umrechnen --list ", []),
    ("umrechnen -l ", "umrechnen -l ", []),
    ("umrechnen --list -", "umrechnen --list -", []),
    ("umrechnen --batch ", "umrechnen --batch ", NUMBERS + UNITS),
    ("umrechnen --batch -", "umrechnen --batch --", ["--back", "--separator"]),
    ("umrechnen --batch --back ", "umrechnen --batch --back ", NUMBERS),
    ("umrechnen --batch kelvin ", "umrechnen --batch kelvin ", ["in", "nach", "celsius", "°C"]),
    ("umrechnen --batch kelvin -", "umrechnen --batch kelvin --separator ", []),
    ("umrechnen --batch 3 ", "umrechnen --batch 3 ", []),
    ("umrechnen kelvin --", "umrechnen kelvin --separator ", []),
    ("umrechnen 3 212 --", "umrechnen 3 212 --", ["--back", "--separator"]),
    # Every unit, label or word, has its partners.
    ("umrechnen °C ", "umrechnen °C ", ["in", "nach", "fahrenheit", "°F", "kelvin", "K"]),
    ("umrechnen °F i", "umrechnen °F in ", []),
    ("umrechnen °F in ", "umrechnen °F in ", ["celsius", "°C"]),
    ("umrechnen $ ", "umrechnen $ ", ["in", "nach", "sfr"]),
    ("umrechnen sfr ", "umrechnen sfr ", ["in", "nach", "euro", "dollar", "$", "dm", "lire"]),
    # The words umrechnen takes besides those it lists are not offered, but
    # have their partners.
    ("umrechnen ℃ ", "umrechnen ℃ ", ["in", "nach", "fahrenheit", "°F", "kelvin", "K"]),
    ("umrechnen ºF in ", "umrechnen ºF in ", ["celsius", "°C"]),
    ("umrechnen chf ", "umrechnen chf ", ["in", "nach", "euro", "dollar", "$", "dm", "lire"]),
    ("umrechnen € ", "umrechnen € ", ["in", "nach", "sfr"]),
    ("umrechnen Zoll ", "umrechnen Zoll ", ["in", "nach", "meter", "m"]),
    # "m" is a metre, "M" a mile: where two words differ in case alone, the
    # case typed counts.
    ("umrechnen km ", "umrechnen km ", ["in", "nach", "meilen", "M"]),
    ("umrechnen km m", "umrechnen km meilen ", []),
    ("umrechnen km M", "umrechnen km M", ["M", "meilen"]),
    ("umrechnen m", "umrechnen m", ["m", "meter", "meilen"]),
    ("umrechnen M", "umrechnen M", ["M", "meter", "meilen"]),
    ("umrechnen m ", "umrechnen m ", ["in", "nach", "inches", "inch"]),
    ("umrechnen M ", "umrechnen M ", ["in", "nach", "kilometer", "km"]),
    # Among the values, nothing.
    ("umrechnen 3 ", "umrechnen 3 ", []),
    ("umrechnen kelvin 300 ", "umrechnen kelvin 300 ", []),
    ("umrechnen 3 -4", "umrechnen 3 -4", []),
]

SETUP = [
    "bind 'set show-all-if-ambiguous on'",     # one Tab lists
    "bind 'set completion-display-width 0'",   # one completion a line
    "bind 'set completion-query-items 0'",
    "bind 'set page-completions off'",
    "bind 'set bell-style none'",
    # Ctrl-T prints the line as readline holds it.
    "bind -x '\"\\C-t\": printf \"\\n<<%s>>\\n\" \"$READLINE_LINE\"'",
]


# Where each offer, or the completed line, must convert the value 1.
CONVERTING = {"umrechnen fahr", "umrechnen --back ", "umrechnen -bs , ",
              "umrechnen --batch --back ", "umrechnen --batch kelvin ",
              "umrechnen --separator=, fahrenheit ", "umrechnen °C ", "umrechnen °F in ",
              "umrechnen $ ", "umrechnen sfr ", "umrechnen km ", "umrechnen m ",
              "umrechnen M ", "umrechnen ℃ ", "umrechnen ºF in ", "umrechnen chf ",
              "umrechnen € ", "umrechnen Zoll "}


# A terminal in Latin-9 (ISO-8859-15), where the degree sign is the byte
# 0xB0: what is typed, the line after the Tab and what is listed, as there.
LATIN9 = "de_DE@euro"
LATIN9_CASES = [
    ("umrechnen °", "umrechnen °", ["°C", "°F"]),
    ("umrechnen °f", "umrechnen °F ", []),
    ("umrechnen °F ", "umrechnen °F ", ["in", "nach", "celsius", "°C"]),
    ("umrechnen celsius in ", "umrechnen celsius in ", ["fahrenheit", "°F", "kelvin", "K"]),
    ("umrechnen € ", "umrechnen € ", ["in", "nach", "sfr"]),
    ("umrechnen ºC in ", "umrechnen ºC in ", ["fahrenheit", "°F", "kelvin", "K"]),
]
LATIN9_CONVERTING = {"umrechnen °f", "umrechnen °F ", "umrechnen celsius in ", "umrechnen € ",
                     "umrechnen ºC in "}


def converts(umrechnen, line, locale="C.UTF-8", encoding="utf-8"):
    """Whether the words convert the value 1 in the locale: as an argument, or
    as the line of a batch."""
    args = [arg.encode(encoding) for arg in shlex.split(line.replace("$", "'$'"))[1:]]
    batch = b"--batch" in args
    run = subprocess.run([umrechnen.encode()] + args + ([] if batch else [b"1"]),
                         env={"LC_ALL": locale}, input=b"1\n", capture_output=True, check=False)
    return run.returncode == 0


class Shell:
    def __init__(self, completion, home, locale="C.UTF-8", encoding="utf-8"):
        self.encoding = encoding
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "dumb", "HOME": home,
                   "LC_ALL": locale, "PS1": "$ ", "INPUTRC": "/dev/null"}
            os.execve(shutil.which("bash"), ["bash", "--norc", "--noprofile", "-i"], env)
        self.send(f"source '{completion}'\n")
        for line in SETUP:
            self.send(line + "\n")
        self.send("echo READ''Y\n")
        self.read_until(b"READY\r\n")

    def send(self, text):
        os.write(self.fd, text.encode(self.encoding))

    def read_until(self, marker):
        out = b""
        while marker not in out:
            ready, _, _ = select.select([self.fd], [], [], WAIT)
            if not ready:
                raise RuntimeError(f"bash did not answer; so far {out!r}")
            out += os.read(self.fd, 4096)
        return out

    def tab(self, typed):
        """The line after typing `typed` and one Tab, and the listed completions."""
        self.send(typed + "\t\x14")
        lines = self.read_until(b">>\r\n").decode(self.encoding).split("\r\n")
        self.send("\x15")  # clears the line for the next case
        shown = next(i for i, line in enumerate(lines) if line.startswith("<<"))
        listed = [line for line in lines[1:shown] if line and not line.startswith("$ ")]
        return lines[shown][2:-2], listed

    def close(self):
        self.send("exit\n")
        os.waitpid(self.pid, 0)


def locale_installed(locale):
    run = subprocess.run(["locale", "-a"], capture_output=True, check=False)
    wanted = locale.lower().replace("-", "")
    return any(name.lower().replace("-", "") == wanted for name in run.stdout.decode().split())


def run_cases(shell, cases, converting, umrechnen, locale, encoding):
    """The cases in one shell; the number of failures."""
    failures = 0
    for typed, line, listed in cases:
        got_line, got_listed = shell.tab(typed)
        if got_line == line and sorted(got_listed) == sorted(listed):
            print(f"ok   {typed!r} -> {got_line!r} {got_listed}")
        else:
            print(f"FAIL {typed!r} -> {got_line!r} {got_listed}, want {line!r} {sorted(listed)}")
            failures += 1
        if typed in converting:
            # An offer completes the last word typed, or follows a blank.
            stem = typed[:typed.rfind(" ") + 1]
            offers = [stem + offer for offer in got_listed if offer not in ("in", "nach")] or [got_line]
            for offer in offers:
                if not converts(umrechnen, offer, locale, encoding):
                    print(f"FAIL umrechnen refuses {offer!r} 1 in {locale}")
                    failures += 1
    return failures


def main():
    if shutil.which("bash") is None:
        print("no bash here")
        return 77
    completion, umrechnen = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures = 0
    with tempfile.TemporaryDirectory() as home:
        shell = Shell(completion, home)
        failures += run_cases(shell, CASES, CONVERTING, umrechnen, "C.UTF-8", "utf-8")
        shell.close()
        if locale_installed(LATIN9):
            shell = Shell(completion, home, LATIN9, "iso-8859-15")
            failures += run_cases(shell, LATIN9_CASES, LATIN9_CONVERTING, umrechnen, LATIN9,
                                  "iso-8859-15")
            shell.close()
        else:
            print(f"note: {LATIN9} is not installed; the Latin-9 terminal is not tried")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

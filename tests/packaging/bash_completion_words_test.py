#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""bash_completion_words_test.py COMPLETION UMRECHNEN

The completion's words against umrechnen's, both ways, with no list of its
own: what the completion offers is asked of the script, what umrechnen
takes is asked of UMRECHNEN.
- The pairs' numbers offered are those `umrechnen --list` shows.
- Every unit word and label that --list shows (caption words and units) is
  offered for a unit: as shown, or in another case where no other offered
  word differs from it in case alone ("inch" for "Inch", but "m" and "M").
- After "WORD in", for every unit word offered, exactly the offered words X
  are offered with which `umrechnen WORD in X 1` converts.
"""
import subprocess
import sys

ENV = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}


def offers(completion, lines):
    """What the completion offers after each command line (a list of words,
    the last one being completed)."""
    script = [f"source '{completion}'"]
    for words in lines:
        quoted = " ".join("'" + word.replace("'", "'\\''") + "'" for word in words)
        script.append(f"COMP_WORDS=({quoted}); COMP_CWORD={len(words) - 1}; COMPREPLY=(); _umrechnen; "
                      "printf '%s\\n' \"${COMPREPLY[@]}\"; echo '<end>'")
    run = subprocess.run(["bash", "--norc", "--noprofile", "-c", "\n".join(script)], env=ENV,
                         capture_output=True, check=True)
    answers = run.stdout.decode().split("<end>\n")[:-1]
    assert len(answers) == len(lines), run.stderr.decode()
    return [[word for word in answer.split("\n") if word] for answer in answers]


def listed(umrechnen):
    """The pairs as `umrechnen --list` shows them: (number, caption, left
    unit, right unit), cut at the heading's columns."""
    out = subprocess.run([umrechnen, "--list"], env=ENV, capture_output=True, check=True)
    heading, *rows = out.stdout.decode().splitlines()
    starts = [0] + [heading.index(name) for name in ("Paar", "links", "rechts", "CODE")]
    return [tuple(row[a:b].strip() for a, b in zip(starts, starts[1:])) for row in rows]


def converts(umrechnen, words):
    run = subprocess.run([umrechnen, *words, "1"], env=ENV, capture_output=True, check=False)
    return run.returncode == 0


def main():
    completion, umrechnen = sys.argv[1], sys.argv[2]
    failures = []
    pairs = listed(umrechnen)
    if not pairs:
        failures.append("umrechnen --list shows no pair")

    first = offers(completion, [["umrechnen", ""]])[0]
    numbers = [word for word in first if word.isdigit()]
    units = [word for word in first if not word.isdigit()]
    if numbers != [number for number, *_ in pairs]:
        failures.append(f"numbers offered {numbers}, --list shows {[p[0] for p in pairs]}")
    if len(set(units)) != len(units):
        failures.append(f"a unit word offered twice: {units}")

    # Every word --list shows for a unit is offered.
    shown = []
    for _, caption, left, right in pairs:
        shown += [word.strip() for word in caption.split(" - ")] + [left, right]
    for word in dict.fromkeys(shown):
        same_but_case = [unit for unit in units if unit.lower() == word.lower()]
        if word not in units and len(same_but_case) != 1:
            failures.append(f"{word!r}, which --list shows, is not offered (offered: {units})")

    # After "WORD in", exactly the words umrechnen converts into.
    partners = offers(completion, [["umrechnen", unit, "in", ""] for unit in units])
    for unit, offered in zip(units, partners):
        if not offered:
            failures.append(f"nothing offered after {unit!r} in")
        for other in offered:
            if other not in units:
                failures.append(f"{other!r} offered after {unit!r} in, but not as a unit")
        for other in units:
            takes = converts(umrechnen, [unit, "in", other])
            if takes and other not in offered:
                failures.append(f"umrechnen {unit} in {other} 1 converts, but {other!r} is not offered")
            elif other in offered and not takes:
                failures.append(f"{other!r} is offered after {unit!r} in, but umrechnen refuses it")
    for failure in failures:
        print("FAIL " + failure)
    print(f"{len(numbers)} numbers, {len(units)} unit words, "
          f"{sum(map(len, partners))} offers after a unit: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program on a compositor without input devices (weston's
headless backend), where no tool can send it keys or clicks: over AT-SPI,
as assistive technology does. Converts both ways and opens the error box
and the information box, each closed with its OK button. While a box is
open, SHOT (a command taking a picture of the screen and printing how many
pixels differ from the previous one) proves that the box is on the screen,
and BOX_CHECK, given the box's title, checks whatever the window system
can tell of it (its exit status counts). With --close the program is
ended at last with its button "Schließen".

Usage: drive_over_atspi.py --pid PID [--shot SHOT] [--box-check CMD] [--close]
Prints one line per check; exits 1 when any check fails.
"""
import argparse
import os
import shlex
import subprocess
import sys

import pyatspi

# The shell scripts run this file by its path; the helpers it shares with the
# other AT-SPI driver live in tests/lib.
# A test run leaves no bytecode in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from atspi_driving import (WINDOW_TITLE, check, enter_text, finish, has_state, one_named,  # noqa: E402
                           poll, press, run, text_of, toggle, top_level, wait_text)

TENTHS = 150  # bound of each wait, in tenths of a second


def differing_pixels(shot):
    out = subprocess.run(shlex.split(shot), capture_output=True, text=True, check=False)
    return int(out.stdout.strip()) if out.returncode == 0 and out.stdout.strip().isdigit() else -1


def convert(source, target, button, text, wanted, description):
    enter_text(source, text, TENTHS)
    press(button)
    check(description, wait_text(target, wanted, TENTHS), repr(text_of(target)))


def open_and_close_box(pid, button, title, args):
    press(button)
    box = poll(TENTHS, lambda: top_level(pid, title))
    if not check(f"the box {title!r} opens", box is not None):
        return
    check(f"the box {title!r} is showing", poll(TENTHS, lambda: has_state(box, pyatspi.STATE_SHOWING)))
    if args.shot:
        changed = differing_pixels(args.shot)
        check(f"the box {title!r} is on the screen", changed > 0, f"{changed} pixels changed")
    if args.box_check:
        out = subprocess.run(shlex.split(args.box_check) + [title], capture_output=True, text=True,
                             check=False)
        check(f"the box {title!r} as the window system sees it", out.returncode == 0,
              (out.stdout + out.stderr).strip())
    ok = poll(TENTHS, lambda: one_named(box, "OK"))
    if not check(f"the box {title!r} has its OK button", ok is not None):
        return
    press(ok)
    check(f"OK closes the box {title!r}", poll(TENTHS, lambda: top_level(pid, title) is None))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--shot")
    parser.add_argument("--box-check")
    parser.add_argument("--close", action="store_true")
    args = parser.parse_args()

    window = poll(TENTHS, lambda: top_level(args.pid, WINDOW_TITLE))
    if not check(f"the program shows {WINDOW_TITLE!r} over AT-SPI", window is not None):
        return 1
    names = ["Linker Wert, m", "Rechter Wert, Inch", "Nach rechts umrechnen",
             "Nach links umrechnen", "Info", "Schließen", "Celsius - Fahrenheit"]
    found = poll(TENTHS, lambda: [one_named(window, n) for n in names]
                 if all(one_named(window, n) for n in names) else None)
    if not check("its controls are there", found is not None):
        return 1
    source, result, rechne, rechne_back, info, close, pair = found

    toggle(pair)
    check("'Celsius - Fahrenheit' is selected", poll(TENTHS, lambda: has_state(pair, pyatspi.STATE_CHECKED)))
    convert(source, result, rechne, "100", "212", "the right arrow converts 100 °C to 212 °F")
    convert(result, source, rechne_back, "32", "0", "the left arrow converts 32 °F to 0 °C")

    enter_text(source, "abc", TENTHS)
    open_and_close_box(args.pid, rechne, "Fehler", args)
    check("the right field is empty after the error", wait_text(result, "", TENTHS),
          repr(text_of(result)))
    open_and_close_box(args.pid, info, "Information", args)
    if args.close:
        press(close)
        check("'Schließen' closes the main window",
              poll(TENTHS, lambda: top_level(args.pid, WINDOW_TITLE) is None))

    return finish("driven checks")


if __name__ == "__main__":
    run(main)

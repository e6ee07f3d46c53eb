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
import shlex
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "Umrechnungsprogramm"
CELSIUS_FAHRENHEIT = 2  # its radio item
TENTHS = 150  # bound of each wait, in tenths of a second

failures = 0


def check(description, ok, detail=""):
    global failures
    if not ok:
        failures += 1
    print(("ok   " if ok else "FAIL ") + description + (f": {detail}" if detail else ""))
    sys.stdout.flush()
    return ok


def poll(probe):
    """probe() until it returns something true, for at most TENTHS tenths of
    a second; returns its last result."""
    result = None
    for _ in range(TENTHS):
        pyatspi.clearCache()
        try:
            result = probe()
        except Exception:  # objects vanish and appear while the program works
            result = None
        if result:
            return result
        time.sleep(0.1)
    return result


def descendants(acc):
    for child in acc:
        if child is not None:
            yield child
            yield from descendants(child)


def one_named(acc, name):
    found = [d for d in descendants(acc) if d.name == name]
    return found[0] if len(found) == 1 else None


def top_level(pid, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            found = [t for t in app if t is not None and t.name == name]
            return found[0] if len(found) == 1 else None
    return None


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "click", "toggle"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    raise RuntimeError(f"{acc.name!r} offers no press action, only {names}")


def text_of(acc):
    return acc.queryText().getText(0, -1)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def differing_pixels(shot):
    out = subprocess.run(shlex.split(shot), capture_output=True, text=True, check=False)
    return int(out.stdout.strip()) if out.returncode == 0 and out.stdout.strip().isdigit() else -1


def convert(source, target, button, text, wanted, description):
    source.queryEditableText().setTextContents(text)
    poll(lambda: text_of(source) == text)
    press(button)
    check(description, poll(lambda: text_of(target) == wanted), repr(text_of(target)))


def open_and_close_box(pid, button, title, args):
    press(button)
    box = poll(lambda: top_level(pid, title))
    if not check(f"the box {title!r} opens", box is not None):
        return
    check(f"the box {title!r} is showing", poll(lambda: showing(box)))
    if args.shot:
        changed = differing_pixels(args.shot)
        check(f"the box {title!r} is on the screen", changed > 0, f"{changed} pixels changed")
    if args.box_check:
        out = subprocess.run(shlex.split(args.box_check) + [title], capture_output=True, text=True,
                             check=False)
        check(f"the box {title!r} as the window system sees it", out.returncode == 0,
              (out.stdout + out.stderr).strip())
    ok = poll(lambda: one_named(box, "OK"))
    if not check(f"the box {title!r} has its OK button", ok is not None):
        return
    press(ok)
    check(f"OK closes the box {title!r}", poll(lambda: top_level(pid, title) is None))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--shot")
    parser.add_argument("--box-check")
    parser.add_argument("--close", action="store_true")
    args = parser.parse_args()

    window = poll(lambda: top_level(args.pid, WINDOW_TITLE))
    if not check(f"the program shows {WINDOW_TITLE!r} over AT-SPI", window is not None):
        return 1
    names = ["Linker Wert, m", "Rechter Wert, Inch", "Nach rechts umrechnen",
             "Nach links umrechnen", "Info", "Schließen", "Celsius - Fahrenheit"]
    found = poll(lambda: [one_named(window, n) for n in names] if all(one_named(window, n) for n in names)
                 else None)
    if not check("its controls are there", found is not None):
        return 1
    source, result, rechne, rechne_back, info, close, pair = found

    press(pair)
    check("'Celsius - Fahrenheit' is selected", poll(lambda: pair.getState().contains(pyatspi.STATE_CHECKED)))
    convert(source, result, rechne, "100", "212", "the right arrow converts 100 °C to 212 °F")
    convert(result, source, rechne_back, "32", "0", "the left arrow converts 32 °F to 0 °C")

    source.queryEditableText().setTextContents("abc")
    poll(lambda: text_of(source) == "abc")
    open_and_close_box(args.pid, rechne, "Fehler", args)
    check("the right field is empty after the error", poll(lambda: text_of(result) == ""),
          repr(text_of(result)))
    open_and_close_box(args.pid, info, "Information", args)
    if args.close:
        press(close)
        check("'Schließen' closes the main window",
              poll(lambda: top_level(args.pid, WINDOW_TITLE) is None))

    print("all driven checks passed" if failures == 0 else f"{failures} driven checks failed")
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except GLib.Error as error:  # the program ended or stopped answering
        check("the program's objects stay reachable", False, error.message)
        sys.exit(1)
    except RuntimeError as error:
        check("the actions needed are offered", False, str(error))
        sys.exit(1)

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the program's focused field as a screen reader reads it over
AT-SPI: "TEXT|CARET|START-END" (the selection, "-" without one), or
"none" when no field of the program has the focus.
Usage: focused_field.py PID"""
import sys

import pyatspi

sys.path.insert(0, sys.path[0] + "/../lib")
from atspi_driving import descendants, poll, text_of, top_level, WINDOW_TITLE  # noqa: E402


def focused_field(pid):
    window = top_level(pid, WINDOW_TITLE)
    if window is None:
        return None
    for acc in descendants(window):
        if acc.getRole() == pyatspi.ROLE_TEXT and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def main():
    field = poll(30, lambda: focused_field(int(sys.argv[1])))
    if field is None:
        print("none")
        return
    text = field.queryText()
    selection = "-"
    if text.getNSelections() > 0:
        start, end = text.getSelection(0)
        if end > start:
            selection = f"{start}-{end}"
    print(f"{text_of(field)}|{text.caretOffset}|{selection}")


main()

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's layout at 96 pixels per inch, as window_layout.sh read
it from ui/window/form_layout.h and hands it on in UMR_WINDOW_LAYOUT: each
control's and radio item's cell's ("RadioItemN") place relative to the
client area, and "Window", the frame's top-left corner on the screen with
the client area's size.
"""
import os
import sys


def read_layout():
    """{name: (left, top, width, height)}; exits 1 without the table."""
    table = os.environ.get("UMR_WINDOW_LAYOUT", "")
    layout = {}
    for line in table.splitlines():
        name, *numbers = line.split()
        layout[name] = tuple(int(n) for n in numbers)
    if "Window" not in layout:
        print("FAIL the window's layout: UMR_WINDOW_LAYOUT holds no table (the shell scripts that run"
              " this set it by sourcing tests/lib/window_layout.sh)")
        sys.exit(1)
    return layout

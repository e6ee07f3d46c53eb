#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a screen reader or a magnifier is told the window and its buttons
are, against where the X server has them and where the screen shows them,
on a screen of any density: the main window's client area over AT-SPI
equals the X server's, each button's extents equal the layout scaled by the
window font's line height over 13 and fall on the button's drawn edges in a
screenshot; the information box and its OK button likewise.

Usage: density_extents_test.py --pid PID --client X,Y,W,H --line-height T
(the client area as xwininfo reports it; T the window font's line height
at this density). Prints one line per check; exits 1 when any check fails.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

import pyatspi

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from atspi_driving import (WINDOW_TITLE, check, descendants, extents, finish,  # noqa: E402
                           has_state, named, poll, press, run, top_level, top_levels)
from window_layout import read_layout  # noqa: E402

# The buttons, each at its place in the window's layout at 96 pixels per
# inch, relative to the client area.
LAYOUT = read_layout()
BUTTONS = [
    # control         accessible name
    ("BtInfo",       "Info"),
    ("BtClose",      "Schließen"),
    ("BtRechne",     "Nach rechts umrechnen"),
    ("BtRechneBack", "Nach links umrechnen"),
]
APPEAR_TENTHS = 150
CHANGE_TENTHS = 50


class Screenshot:
    """The whole screen as the X server shows it, read from a binary PPM."""

    def __init__(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "screen.ppm")
            subprocess.run(["import", "-window", "root", "-depth", "8", f"ppm:{path}"], check=True)
            with open(path, "rb") as f:
                data = f.read()
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def dark(pixel):
    """Darker than a face or highlight colour: the frame's shadow lines."""
    return pixel is not None and sum(pixel) < 3 * 200


def drawn_edges(shot, box, slack=0):
    """A raised classic button's right and bottom edges are dark shadow
    lines on the lighter face around it: whether the box ends there, within
    slack pixels (Qt's style draws its own push buttons a pixel inside their
    rectangle, two at twice the density), and the pixels looked at."""
    x, y, w, h = box
    mid_x, mid_y = x + w // 2, y + h // 2
    right = [shot.pixel(x + w - 1 - slack + i, mid_y) for i in range(slack + 3)]
    bottom = [shot.pixel(mid_x, y + h - 1 - slack + i) for i in range(slack + 3)]
    ends = lambda line: any(dark(p) for p in line[:slack + 1]) and not any(dark(p) for p in line[slack + 1:])
    return ends(right) and ends(bottom), f"from the last column inside: {right}; from the last row inside: {bottom}"


def check_drawn_edges(description, box, slack=0, shot=None):
    """Checks drawn_edges on shot, or on fresh screenshots until the window
    has been drawn."""
    last = [None]

    def probe():
        last[0] = drawn_edges(shot or Screenshot(), box, slack)
        return last[0][0]

    if shot is None:
        poll(CHANGE_TENTHS, probe)
    else:
        probe()
    check(f"{description}: the screen shows its right and bottom edges where AT-SPI puts them",
          last[0][0], f"AT-SPI {box}, {last[0][1]}")


def x_window_of(title, pid):
    """The X window of the program titled title: its client area."""
    ids = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    if len(ids) != 1:
        return None
    info = subprocess.run(["xwininfo", "-id", ids[0]], capture_output=True, text=True).stdout
    value = {}
    for line in info.splitlines():
        key, _, rest = line.strip().partition(":")
        value[key] = rest.strip()
    return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
            int(value["Width"]), int(value["Height"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--client", required=True)
    parser.add_argument("--line-height", type=int, required=True)
    args = parser.parse_args()
    client = tuple(int(v) for v in args.client.split(","))
    scale = args.line_height / 13
    scaled = lambda v: int(v * scale + 0.5)  # to whole pixels, halves up

    window = poll(APPEAR_TENTHS, lambda: top_level(args.pid, WINDOW_TITLE))
    if not check(f"the program shows the object {WINDOW_TITLE!r}", window is not None,
                 f"top-level objects {[t.name for t in top_levels(args.pid)]}"):
        return 1
    check("the main window becomes active", poll(APPEAR_TENTHS, lambda: has_state(window, pyatspi.STATE_ACTIVE)))
    poll(APPEAR_TENTHS, lambda: len(list(descendants(window))) >= 20)
    check(f"AT-SPI has the main window's client area where the X server has it, {client}",
          extents(window) == client, f"AT-SPI {extents(window)}")

    shot = Screenshot()
    buttons = {}
    for control, name in BUTTONS:
        left, top, width, height = LAYOUT[control]
        found = named(window, name)
        if not check(f"{control} {name!r} is there once", len(found) == 1, f"{len(found)} found"):
            continue
        buttons[control] = found[0]
        want = (client[0] + scaled(left), client[1] + scaled(top), scaled(width), scaled(height))
        got = extents(found[0])
        check(f"{control}: AT-SPI extents {want}, the layout times {args.line_height}/13", got == want,
              f"AT-SPI {got}")
        check_drawn_edges(control, got, shot=shot)

    if "BtInfo" not in buttons:
        return finish("checks")
    press(buttons["BtInfo"])
    box = poll(APPEAR_TENTHS, lambda: top_level(args.pid, "Information"))
    if check("the information box opens", box is not None):
        on_x = poll(CHANGE_TENTHS, lambda: x_window_of("Information", args.pid))
        poll(CHANGE_TENTHS, lambda: extents(box) == on_x)
        check("AT-SPI has the box's client area where the X server has it", extents(box) == on_x,
              f"AT-SPI {extents(box)}, X server {on_x}")
        ok = [c for c in box if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if check("the box has its OK button", len(ok) == 1):
            inside = extents(ok[0])
            within = on_x is not None and inside[0] >= on_x[0] and inside[1] >= on_x[1] and \
                inside[0] + inside[2] <= on_x[0] + on_x[2] and inside[1] + inside[3] <= on_x[1] + on_x[3]
            check("the OK button lies inside the box", within, f"OK {inside}, box {on_x}")
            check_drawn_edges("the box's OK button", inside, slack=round(scale))
            press(ok[0])
        check("the box closes", poll(APPEAR_TENTHS, lambda: top_level(args.pid, "Information") is None))
    return finish("checks")


if __name__ == "__main__":
    run(main)

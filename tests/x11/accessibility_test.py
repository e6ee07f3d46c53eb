#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, read over AT-SPI: names, roles,
states and places of the main window's controls and of both message boxes,
a conversion result read back through the Text interface and an error
message read from the error box. Everything is driven through AT-SPI
actions and editable text, as assistive technology would drive it.

Usage: accessibility_test.py --pid PID [--homepage URL]
Prints one line per check; exits 1 when any check fails.
"""
import argparse
import os
import re
import sys

import pyatspi
from gi.repository import Atspi

# The shell scripts run this file by its path; the helpers it shares with the
# other AT-SPI driver live in tests/lib.
# A test run leaves no bytecode in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from atspi_driving import (WINDOW_TITLE, check, descendants, enter_text, extents,  # noqa: E402
                           finish, has_state, named, poll, press, run, text_of, toggle,
                           top_level, top_levels, wait_text)
from window_layout import read_layout  # noqa: E402

# The places of the window's controls and of the radio items' cells, relative
# to the client area, and the client area's size.
LAYOUT = read_layout()
CLIENT_SIZE = LAYOUT["Window"][2:]

# The main window's controls, each at its place in the layout; labels and
# edits have the sizes their fonts give them at 96 pixels per inch. The unit
# labels and the fields' names are those of the first pair, "Meter - Inches".
MAIN_CONTROLS = [
    # control         accessible name           role
    ("RGChoice",     "Umrechnung",              pyatspi.ROLE_PANEL),
    ("ESource",      "Linker Wert, m",          pyatspi.ROLE_TEXT),
    ("EResult",      "Rechter Wert, Inch",      pyatspi.ROLE_TEXT),
    ("BtInfo",       "Info",                    pyatspi.ROLE_PUSH_BUTTON),
    ("BtClose",      "Schließen",               pyatspi.ROLE_PUSH_BUTTON),
    ("LEinheiten",   "Einheiten",               pyatspi.ROLE_LABEL),
    ("LWaehrungen",  "Währungen",               pyatspi.ROLE_LABEL),
    ("BtRechne",     "Nach rechts umrechnen",   pyatspi.ROLE_PUSH_BUTTON),
    ("LA",           "m",                       pyatspi.ROLE_LABEL),
    ("LB",           "Inch",                    pyatspi.ROLE_LABEL),
    ("BtRechneBack", "Nach links umrechnen",    pyatspi.ROLE_PUSH_BUTTON),
    ("Bevel1",       "Trennlinie",              pyatspi.ROLE_SEPARATOR),
]

# The radio items in their order; item N's cell is the layout's "RadioItemN".
RADIO_ITEMS = ["Meter - Inches", "Kilometer - Meilen", "Celsius - Fahrenheit",
               "Celsius - Kelvin", "SFr - Euro", "SFr - Dollar", "SFr - DM", "SFr - Lire"]

# Each step's wait is bounded; AT-SPI registration of a freshly started
# program is the slowest of them.
APPEAR_TENTHS = 150
CHANGE_TENTHS = 50

def position_in_window(acc):
    return extents(acc, pyatspi.WINDOW_COORDS)


def screen_position(acc):
    return tuple(acc.queryComponent().getPosition(pyatspi.DESKTOP_COORDS))


def one_control(window, name, description):
    matches = named(window, name)
    check(f"{description} is there once", len(matches) == 1,
          f"{len(matches)} objects named {name!r}")
    return matches[0] if matches else None


def check_place(description, acc, window, wanted):
    place = position_in_window(acc)
    wx, wy = screen_position(window)
    sx, sy = screen_position(acc)
    agree = (sx - wx, sy - wy) == place[:2]
    check(f"{description} at ({wanted[0]},{wanted[1]}) {wanted[2]}x{wanted[3]}",
          place == wanted and agree,
          f"window coordinates ({place[0]},{place[1]}) {place[2]}x{place[3]}, "
          f"screen ({sx},{sy}) with the window at ({wx},{wy})")


def check_role(description, acc, role):
    check(f"{description} has the role {Atspi.role_get_name(role)!r}", acc.getRole() == role,
          f"role {acc.getRoleName()!r}")


def check_main_window(pid):
    window = poll(APPEAR_TENTHS, lambda: top_level(pid, WINDOW_TITLE))
    if not check(f"the program shows the object {WINDOW_TITLE!r}", window is not None,
                 f"top-level objects {[t.name for t in top_levels(pid)]}"):
        return None
    # Places are read once the window manager has framed, placed and
    # activated the window; its children register after the window itself.
    check("the main window becomes active",
          poll(APPEAR_TENTHS, lambda: has_state(window, pyatspi.STATE_ACTIVE)))
    poll(APPEAR_TENTHS, lambda: len(list(descendants(window))) >= len(MAIN_CONTROLS) + len(RADIO_ITEMS))
    check_role("the main window", window, pyatspi.ROLE_FRAME)
    check_place("the main window's client area", window, window, (0, 0) + CLIENT_SIZE)

    controls = {}
    for control, name, role in MAIN_CONTROLS:
        acc = one_control(window, name, f"{control} {name!r}")
        if acc is None:
            continue
        controls[control] = acc
        check_role(f"{control} {name!r}", acc, role)
        check_place(f"{control} {name!r}", acc, window, LAYOUT[control])

    group = controls.get("RGChoice")
    check("RGChoice has the focus at start",
          group is not None and poll(CHANGE_TENTHS, lambda: has_state(group, pyatspi.STATE_FOCUSED)),
          "" if group is None else str([pyatspi.stateToString(s) for s in group.getState().getStates()]))
    items = check_radio_items(group) if group is not None else []
    return window, controls, items


def check_radio_items(group):
    items = [child for child in group if child is not None]
    check("RGChoice holds 8 radio items", [i.name for i in items] == RADIO_ITEMS,
          str([i.name for i in items]))
    gx, gy, _, _ = position_in_window(group)
    group_left, group_top, _, _ = LAYOUT["RGChoice"]
    for index, item in enumerate(items):
        description = f"radio item {index} {item.name!r}"
        check_role(description, item, pyatspi.ROLE_RADIO_BUTTON)
        cell = LAYOUT.get(f"RadioItem{index}")
        if not check(f"{description} has a cell in the layout", cell is not None):
            continue
        # The item reports its circle and caption, at the left of its cell
        # and centred in the cell's height; the cell is placed in the group
        # where AT-SPI has the group.
        cell_x, cell_y = gx + cell[0] - group_left, gy + cell[1] - group_top
        cell_w, cell_h = cell[2:]
        x, y, w, h = position_in_window(item)
        centred = abs((y - cell_y) - (cell_h - h) / 2) <= 1
        check(f"{description} in its cell at ({cell_x},{cell_y}) {cell_w}x{cell_h}",
              x == cell_x and centred and 0 < w <= cell_w and 0 < h <= cell_h,
              f"({x},{y}) {w}x{h}")
        checked = has_state(item, pyatspi.STATE_CHECKED)
        check(f"{description} is {'checked' if index == 0 else 'not checked'}", checked == (index == 0))
    return items


# The lines each box's text label reads, by the box's title, a pattern each.
def box_lines(homepage):
    return {
        # The quote is isolated from the message (U+2068 ... U+2069).
        "Fehler": [re.escape('Wert "\u2068abc\u2069" kann nicht umgewandelt werden!')],
        "Information": [re.escape("Umrechnungsprogramm, vom Team des Umrechnungsprogramms"),
                        # REUSE-IgnoreStart (the program's own copyright line, as text)
                        r"Copyright \u00a9 \d{4} Das Umrechnungsprogramm-Team",
                        # REUSE-IgnoreEnd
                        re.escape(homepage) if homepage else r"https?://\S+"],
    }


def solve_units(label_left, label_top):
    """The box font's units from where the text starts: the margin is 8
    horizontal and 8 vertical units, the gap after the 32-pixel icon 10
    horizontal units (units as in ui/message_box/message_box_layout.h)."""
    hu = lambda n, w: (n * w + 2) // 4
    widths = [w for w in range(1, 40) if hu(8, w) + 32 + hu(10, w) == label_left]
    heights = [h for h in range(1, 60) if (8 * h + 4) // 8 == label_top]
    return (widths[0] if widths else None), (heights[0] if heights else None)


def check_box_geometry(title, box, label, button, icon, line_height):
    """The box's parts where its layout puts them, the font's units read off
    the text's place; returns the text's height for comparison."""
    bx, by, bw, bh = position_in_window(box)
    lx, ly, lw, lh = position_in_window(label)
    ox, oy, ow, oh = position_in_window(button)
    check(f"box {title!r}: client area at (0,0)", (bx, by) == (0, 0), f"({bx},{by}) {bw}x{bh}")
    w, h = solve_units(lx, ly)
    if not check(f"box {title!r}: text after margin and icon", w is not None and h is not None,
                 f"text at ({lx},{ly}) {lw}x{lh}"):
        return lh
    hu = lambda n: (n * w + 2) // 4
    vu = lambda n: (n * h + 4) // 8
    block_h = max(lh, 32)
    # 50 units are wider than "OK" with its padding in any font.
    want_button_size = (hu(50), vu(14))
    want_client = (max(32 + hu(10) + lw, want_button_size[0]) + 2 * hu(8),
                   block_h + vu(10) + vu(14) + 2 * vu(8))
    want_button = ((want_client[0] - want_button_size[0]) // 2, vu(8) + block_h + vu(10))
    check(f"box {title!r}: client area {want_client[0]}x{want_client[1]}", (bw, bh) == want_client,
          f"{bw}x{bh} (font units {w} x {h})")
    check(f"box {title!r}: OK button {want_button_size[0]}x{want_button_size[1]} "
          f"at ({want_button[0]},{want_button[1]}), centred below the text",
          (ox, oy) == want_button and (ow, oh) == want_button_size,
          f"({ox},{oy}) {ow}x{oh}")
    if icon is not None:
        want_icon = (hu(8), vu(8), 32, 32)
        check(f"box {title!r}: icon 32x32 at ({want_icon[0]},{want_icon[1]}), level with the text",
              position_in_window(icon) == want_icon and want_icon[1] == ly,
              str(position_in_window(icon)))
    if line_height is not None:
        lines = len(label.name.split("\n"))
        check(f"box {title!r}: text {lines} lines of {line_height} pixels high",
              lh == lines * line_height, f"{lh} pixels")
    return lh


def check_box(pid, title, patterns, line_height=None):
    """Checks the open box titled title; returns it and the height of one
    text line."""
    box = poll(APPEAR_TENTHS, lambda: top_level(pid, title))
    if not check(f"a box {title!r} appears", box is not None,
                 f"top-level objects {[t.name for t in top_levels(pid)]}"):
        return None, line_height
    check_role(f"box {title!r}", box, pyatspi.ROLE_DIALOG)
    poll(CHANGE_TENTHS, lambda: len([c for c in box if c is not None]) >= 2)
    parts = [c for c in box if c is not None]
    labels = [c for c in parts if c.getRole() == pyatspi.ROLE_LABEL]
    buttons = [c for c in parts if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    # The kind's icon is a picture named after the kind, as the desktop's
    # own message dialogs name theirs.
    icons = [c for c in parts if c.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON)]
    check(f"box {title!r}: one picture, named {title!r}", [c.name for c in icons] == [title],
          str([(c.name, c.getRoleName()) for c in parts]))
    check(f"box {title!r}: one text label and one push button", len(labels) == 1 and len(buttons) == 1,
          str([(c.name, c.getRoleName()) for c in parts]))
    if not labels or not buttons:
        return box, line_height
    label, button = labels[0], buttons[0]
    lines = label.name.split("\n")
    check(f"box {title!r}: the text label is named as shown ({len(patterns)} lines)",
          len(lines) == len(patterns) and all(re.fullmatch(p, l) for p, l in zip(patterns, lines)),
          repr(label.name))
    check(f"box {title!r}: the push button is named 'OK'", button.name == "OK", repr(button.name))
    check(f"box {title!r}: OK has the focus",
          poll(CHANGE_TENTHS, lambda: has_state(button, pyatspi.STATE_FOCUSED)))
    text_height = check_box_geometry(title, box, label, button, icons[0] if icons else None,
                                     line_height)
    if line_height is None and len(lines) == 1:
        line_height = text_height
    press(button)
    check(f"box {title!r} closes on its OK button's action",
          poll(APPEAR_TENTHS, lambda: top_level(pid, title) is None))
    return box, line_height


def wait_name(acc, wanted):
    return poll(CHANGE_TENTHS, lambda: acc.name == wanted)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--homepage", default="")
    args = parser.parse_args()

    found = check_main_window(args.pid)
    if found is None:
        return 1
    window, controls, items = found
    needed = ["ESource", "EResult", "BtRechne", "BtInfo", "BtClose"]
    if not check("the controls to act on are there", all(c in controls for c in needed)) or len(items) < 3:
        return 1
    source, result = controls["ESource"], controls["EResult"]

    # A conversion: Celsius to Fahrenheit, the fields renamed for the units.
    toggle(items[2])
    check("selecting 'Celsius - Fahrenheit' checks it",
          poll(CHANGE_TENTHS, lambda: has_state(items[2], pyatspi.STATE_CHECKED)))
    check("... and unchecks 'Meter - Inches'",
          poll(CHANGE_TENTHS, lambda: not has_state(items[0], pyatspi.STATE_CHECKED)))
    for acc, wanted in ((source, "Linker Wert, °C"), (result, "Rechter Wert, °F")):
        check(f"the field is renamed {wanted!r}", wait_name(acc, wanted), repr(acc.name))
    for wanted in ("°C", "°F"):
        check(f"a unit label {wanted!r} is shown", poll(CHANGE_TENTHS, lambda: named(window, wanted)))
    check("ESource takes '100' as editable text", enter_text(source, "100", CHANGE_TENTHS),
          repr(text_of(source)))
    press(controls["BtRechne"])
    check("100 °C read from EResult's text: '212'", wait_text(result, "212", CHANGE_TENTHS),
          repr(text_of(result)))
    # 100 °F is 37.7777777777778 °C, 16 characters, wider than the field:
    # written into it, it is shown from its start, the caret at 0.
    check("EResult takes '100' as editable text", enter_text(result, "100", CHANGE_TENTHS),
          repr(text_of(result)))
    press(controls["BtRechneBack"])
    check("100 °F written back into ESource whole, the caret at its start",
          poll(CHANGE_TENTHS, lambda: len(text_of(source)) == 16
               and source.queryText().caretOffset == 0),
          f"{text_of(source)!r}, caret at {source.queryText().caretOffset}")

    # An error message, read from the error box.
    patterns = box_lines(args.homepage)
    check("ESource takes 'abc' as editable text", enter_text(source, "abc", CHANGE_TENTHS),
          repr(text_of(source)))
    press(controls["BtRechne"])
    _, line_height = check_box(args.pid, "Fehler", patterns["Fehler"])
    check("EResult is emptied once the error box is closed", wait_text(result, "", CHANGE_TENTHS),
          repr(text_of(result)))

    press(controls["BtInfo"])
    check_box(args.pid, "Information", patterns["Information"], line_height)

    # The program ends when Schließen is pressed.
    press(controls["BtClose"])
    check("'Schließen' ends the program: its window leaves the tree",
          poll(APPEAR_TENTHS, lambda: top_level(args.pid, WINDOW_TITLE) is None))

    return finish("checks")


if __name__ == "__main__":
    run(main)

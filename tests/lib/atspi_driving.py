# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finding and driving the program's objects over AT-SPI, as assistive
technology does, for the test drivers of the X server and Wayland tests.

Checks print one line each ("ok   ..." or "FAIL ...") and are counted here;
finish() prints the closing line and gives the exit status.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "Umrechnungsprogramm"

# Action names are compared in lower case; toolkits spell them "Press",
# "press" or "click". The first of the tuple that an object offers is run.
PRESS = ("press", "click")
TOGGLE = ("toggle", "press", "click")

_failures = 0


def check(description, ok, detail=""):
    """Prints the check's line and counts it when it fails; returns ok."""
    global _failures
    if not ok:
        _failures += 1
    print(("ok   " if ok else "FAIL ") + description + (f": {detail}" if detail else ""))
    sys.stdout.flush()
    return ok


def finish(noun):
    """Prints "all NOUN passed" or "N NOUN failed"; returns the exit status."""
    print(f"all {noun} passed" if _failures == 0 else f"{_failures} {noun} failed")
    return 0 if _failures == 0 else 1


def run(main):
    """Exits with main()'s status. The program ending or no longer answering
    (a GLib.Error from AT-SPI) and a missing action (RuntimeError) count as
    one more failed check."""
    try:
        status = main()
    except GLib.Error as error:
        check("the program's objects stay reachable", False, error.message)
        status = 1
    except RuntimeError as error:
        check("the actions needed are offered", False, str(error))
        status = 1
    sys.exit(status)


def drop_caches():
    """Forgets what AT-SPI has cached of every object. pyatspi 2.58 dropped
    clearCache (it raises NotImplementedError); libatspi's own call on the
    desktop clears it and everything below it."""
    try:
        pyatspi.clearCache()
    except NotImplementedError:
        pyatspi.Registry.getDesktop(0).clear_cache()


def poll(tenths, probe):
    """probe() until it returns something true, at most tenths times 0.1 s;
    returns the last result. Caches are dropped first, as no event loop runs
    here to keep them current."""
    result = None
    for _ in range(tenths):
        drop_caches()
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


def named(acc, name):
    """All of acc's descendants named name."""
    return [d for d in descendants(acc) if d.name == name]


def one_named(acc, name):
    """The one descendant named name; None when there are none or several."""
    found = named(acc, name)
    return found[0] if len(found) == 1 else None


def top_levels(pid):
    """The program's top-level objects on the desktop (application found by
    its process id)."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return [child for child in app if child is not None]
    return []


def top_level(pid, name):
    """The program's one top-level object named name, else None."""
    found = [t for t in top_levels(pid) if t.name == name]
    return found[0] if len(found) == 1 else None


def has_state(acc, state):
    return acc.getState().contains(state)


def do_action(acc, wanted):
    """Runs the first action of wanted (PRESS, TOGGLE) that acc offers."""
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for name in wanted:
        if name in names:
            return action.doAction(names.index(name))
    raise RuntimeError(f"{acc.name!r} offers no action of {list(wanted)}, only {names}")


def press(acc):
    return do_action(acc, PRESS)


def toggle(acc):
    return do_action(acc, TOGGLE)


def extents(acc, coords=pyatspi.DESKTOP_COORDS):
    """acc's position in coords (the desktop's or its window's) and size.
    The size comes from GetSize: Qt 6.4 reports window-coordinate extents
    with the far edges still in screen coordinates."""
    component = acc.queryComponent()
    x, y = component.getPosition(coords)
    w, h = component.getSize()
    return (x, y, w, h)


def text_of(acc):
    return acc.queryText().getText(0, -1)


def wait_text(acc, wanted, tenths):
    """Whether acc's text becomes wanted within tenths times 0.1 s."""
    return poll(tenths, lambda: text_of(acc) == wanted)


def enter_text(acc, text, tenths):
    """Replaces acc's text through its editable text, as a screen reader
    user's input arrives; returns whether acc shows it within the bound."""
    acc.queryEditableText().setTextContents(text)
    return wait_text(acc, text, tenths)

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# x11_transient_for.sh PID MAIN_WINDOW TITLE: the box TITLE of the process PID
# is transient for MAIN_WINDOW on the X server. (Its modal and taskbar
# states are not looked at: weston's window manager replaces
# _NET_WM_STATE with its own.) Prints what it found.
set -euo pipefail
pid="$1" main_window="$2" title="$3"
box="$(xdotool search --all --pid "$pid" --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)"
[ -n "$box" ] || { echo "no visible X11 window '$title' of process $pid"; exit 1; }
transient="$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
echo "WM_TRANSIENT_FOR ${transient:-none}, the main window $(printf '0x%x' "$main_window")"
[ -n "$transient" ] && [ $((transient)) -eq "$main_window" ]

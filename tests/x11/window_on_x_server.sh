#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server with a window manager: the frame's top-left
# corner and the client area's size as the window's layout has them, a
# fixed size, and no maximize or resize among the allowed actions.
# Usage: window_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
# A session bus of the test's own: without one, D-Bus would start a bus
# for the X display (dbus-launch --autolaunch) on the program's first call.
require_tools dbus-run-session
run_in_private_session "$@"
open_x_session

start_program_or_fail
# The window manager has framed it; give it a moment to settle its place.
sleep 0.3

read -r frame_x frame_y _ <<<"$(geometry "$(frame_of "$window")")"
read -r _ _ client_w client_h <<<"$(geometry "$window")"
size="${client_width}x$client_height"
expect "frame top-left corner" "$frame_x,$frame_y" "$window_left,$window_top"
expect "client size" "${client_w}x$client_h" "$size"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
expect "minimum size" "$(echo "$hints" | awk '/minimum size/ {print $5 "x" $7}')" "$size"
expect "maximum size" "$(echo "$hints" | awk '/maximum size/ {print $5 "x" $7}')" "$size"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
has() { echo "$actions" | grep -q "$1" && echo yes || echo no; }
expect "may be minimized" "$(has _NET_WM_ACTION_MINIMIZE)" yes
expect "may be closed" "$(has _NET_WM_ACTION_CLOSE)" yes
expect "may be moved" "$(has _NET_WM_ACTION_MOVE)" yes
expect "no maximize" "$(has _NET_WM_ACTION_MAXIMIZE)" no
expect "no resize" "$(has _NET_WM_ACTION_RESIZE)" no
expect "title" "$(xdotool getwindowname "$window")" "Umrechnungsprogramm"
expect "icon of 32 x 32" "$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (32 x 32)')" 1

finish_checks

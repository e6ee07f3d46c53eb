#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window stays reachable on the screen it opens on: on X screens of
# other sizes, with one monitor or with two of different heights (xrandr
# monitors), at 96 and 192 dpi, under openbox and under mutter, each case on
# a fresh X server. Where the frame fits at its place in the window's layout
# (kWindowLeft, kWindowTop of form_layout.h) within the work area of the
# monitor that holds that point, it stays there, unscaled; else it is moved
# just enough to fit within that work area (that of the nearest monitor
# where no monitor holds the point), or, larger than the work area, put at
# the work area's top-left corner.
# Usage: window_place_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools dbus-run-session xrandr mutter
run_in_private_session "$@"
at_exit stop_x_server
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# Checked is where the frame is ("frame"), or only where the program asks
# for it ("asked", WM_NORMAL_HINTS): mutter itself moves a frame taller than
# its monitor so that it ends at the screen's bottom edge.
#   window manager | screen       | Xft.dpi | checked | monitors (WIDTHxHEIGHT+X+Y; "-": the screen's one)
cases=$(cat <<'EOF'
openbox          | 1024x768x24  | 96      | frame   | -
openbox          | 640x480x24   | 96      | frame   | -
openbox          | 1024x768x24  | 192     | frame   | -
openbox          | 2560x1024x24 | 96      | frame   | 1280x768+0+256 1280x1024+1280+0
openbox          | 2560x1024x24 | 192     | frame   | 1280x768+0+256 1280x1024+1280+0
openbox          | 2560x1024x24 | 96      | frame   | 1280x1024+0+0 1280x768+1280+256
mutter           | 1024x768x24  | 96      | frame   | -
mutter           | 640x480x24   | 96      | frame   | -
mutter           | 1024x768x24  | 192     | frame   | -
mutter           | 2560x1024x24 | 96      | frame   | 1280x768+0+256 1280x1024+1280+0
mutter           | 2560x1024x24 | 192     | asked   | 1280x768+0+256 1280x1024+1280+0
EOF
)

is_mutter() { [ "$(window_manager)" = Mutter ]; }
work_area() {  # the desktop's work area as the window manager reports it: "X Y WIDTH HEIGHT"
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

# The frame's place by the rule, from the frame's size, the monitors and
# the work area: "X,Y". (X0, Y0) is the window's place in the layout.
expected_place() {  # expected_place W H "MONITORS" "AREA"
  local w=$1 h=$2 monitors=$3 area=$4 best="" best_distance=-1
  local monitor mx my mw mh dx dy distance x0=$window_left y0=$window_top
  for monitor in $monitors; do
    read -r mw mh mx my <<<"$(tr 'x+' '  ' <<<"$monitor")"
    dx=0 dy=0
    ((x0 < mx)) && dx=$((mx - x0))
    ((x0 > mx + mw - 1)) && dx=$((x0 - mx - mw + 1))
    ((y0 < my)) && dy=$((my - y0))
    ((y0 > my + mh - 1)) && dy=$((y0 - my - mh + 1))
    distance=$((dx * dx + dy * dy))
    if [ "$best_distance" -lt 0 ] || [ "$distance" -lt "$best_distance" ]; then
      best="$mx $my $mw $mh" best_distance=$distance
    fi
  done
  local ax ay aw ah left top right bottom
  read -r mx my mw mh <<<"$best"
  read -r ax ay aw ah <<<"$area"
  # The monitor's part of the work area.
  left=$((mx > ax ? mx : ax)) top=$((my > ay ? my : ay))
  right=$((mx + mw < ax + aw ? mx + mw : ax + aw)) bottom=$((my + mh < ay + ah ? my + mh : ay + ah))
  if ((x0 >= left && y0 >= top && x0 + w <= right && y0 + h <= bottom)); then
    echo "$x0,$y0"
  elif ((w > right - left || h > bottom - top)); then
    echo "$left,$top"
  else
    local x=$x0 y=$y0
    ((x < left)) && x=$left
    ((x > right - w)) && x=$((right - w))
    ((y < top)) && y=$top
    ((y > bottom - h)) && y=$((bottom - h))
    echo "$x,$y"
  fi
}

run_case() {  # run_case WM SCREEN DPI CHECKED MONITORS
  local wm="$1" screen="$2" dpi="$3" checked="$4" monitors="$5"
  local name="$wm, ${screen%x*} screen, $dpi dpi, monitors $monitors"
  echo "-- $name"
  if ! UMR_X_SCREEN="$screen" start_x_server; then
    fail "$name: the X server with openbox starts: $x_failure"
    return
  fi
  if [ "$monitors" = - ]; then
    monitors="${screen%x*}+0+0"
  else
    local index=0 monitor output
    for monitor in $monitors; do
      # The first replaces the monitor of the screen's one output.
      output=none
      [ "$index" -eq 0 ] && output="$(xrandr | awk '/ connected/ {print $1; exit}')"
      xrandr --setmonitor "m$index" "$(sed -E 's#^([0-9]+)x([0-9]+)#\1/300x\2/300#' <<<"$monitor")" \
        "$output" >/dev/null
      index=$((index + 1))
    done
  fi
  expect "$name: the X server's monitors" \
    "$(xrandr --listmonitors | awk 'NR > 1 {print $3}' | sed -E 's#/[0-9]+##g' | sort | tr '\n' ' ')" \
    "$(tr ' ' '\n' <<<"$monitors" | sort | tr '\n' ' ')"
  set_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"$'\n'; }
  set_dpi
  if [ "$wm" = mutter ] && ! mutter_runs_on_x11; then
    mutter_left_out=yes
    stop_x_server
    return
  fi
  if [ "$wm" = mutter ]; then
    kill "$UMR_WM_PID" 2>/dev/null || true
    mutter --x11 --replace >/dev/null 2>&1 &
    UMR_WM_PID=$!
    wait_until 100 is_mutter || { fail "$name: mutter starts"; stop_x_server; return; }
    set_dpi
  fi
  if ! start_program; then
    fail "$name: the window appears: $start_failure"
    stop_x_server
    return
  fi
  sleep 0.5  # the window manager settles its place
  # The frame as the window manager states it (_NET_FRAME_EXTENTS: left,
  # right, top, bottom): mutter's frame window also holds invisible borders.
  local x y w h left right top bottom frame_x frame_y frame_w frame_h area
  read -r x y w h <<<"$(geometry "$window")"
  read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' |
                                     tr -d ',')"
  frame_x=$((x - left)) frame_y=$((y - top)) frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
  area="$(work_area)"
  echo "note: $wm reports the work area (x y width height) $area; the frame is ${frame_w}x$frame_h"
  local wanted asked
  wanted="$(expected_place "$frame_w" "$frame_h" "$monitors" "$area")"
  if [ "$checked" = frame ]; then
    expect "$name: the frame's top-left corner" "$frame_x,$frame_y" "$wanted"
  else
    asked="$(xprop -id "$window" WM_NORMAL_HINTS |
             sed -n 's/.*user specified location: \([0-9-]*\), \([0-9-]*\).*/\1,\2/p')"
    expect "$name: the frame's top-left corner the program asks for" "$asked" "$wanted"
    echo "note: $wm put the frame at $frame_x,$frame_y"
  fi
  kill_program
  stop_x_server
}

while IFS='|' read -r wm screen dpi checked monitors; do
  # shellcheck disable=SC2046
  run_case $(echo $wm) $(echo $screen) $(echo $dpi) $(echo $checked) "$(echo $monitors)"
done <<<"$cases"
if [ -n "${mutter_left_out:-}" ] && [ "$failures" -eq 0 ]; then
  echo "skipped: the cases under mutter: $(mutter_without_x11)"
  exit 77
fi
finish_checks

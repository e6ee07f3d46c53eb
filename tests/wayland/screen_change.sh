#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_change.sh DIR [COLOUR]: takes a picture of the screen of the
# weston on WAYLAND_DISPLAY (started with --debug) and prints how many of
# its pixels differ from an empty desktop of COLOUR, or without COLOUR from
# the picture the previous call took into DIR. Fails when no picture comes.
set -euo pipefail
dir="$1"
mkdir -p "$dir/taking"
rm -f "$dir/taking/"*.png
# The client writes wayland-screenshot-<time>.png into its current folder.
(cd "$dir/taking" && timeout 20 weston-screenshooter >/dev/null 2>&1)
shot="$(ls "$dir/taking/"*.png 2>/dev/null | head -n 1)"
[ -n "$shot" ] || { echo "no screenshot" >&2; exit 1; }
reference="$dir/previous.png"
if [ -n "${2:-}" ]; then
  reference="$dir/empty.png"
  convert -size "$(identify -format '%wx%h' "$shot")" "xc:$2" "$reference"
fi
[ -f "$reference" ] || { echo "no earlier picture" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../lib/pixels.sh"
count="$(pixels_differing "$shot" "$reference")"
mv "$shot" "$dir/previous.png"
echo "$count"

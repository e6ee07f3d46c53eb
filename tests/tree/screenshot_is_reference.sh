#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture is the window as the picture test holds it: the
# frame at 96 dpi right after the start, pixel for pixel.
# Usage: screenshot_is_reference.sh SOURCE_DIR
set -uo pipefail
source "$1/tests/lib/pixels.sh"
screenshot="$1/docs/screenshot.png"
reference="$1/tests/x11/reference/window-96-start-frame.png"
if ! differing="$(pixels_differing "$screenshot" "$reference")"; then
  echo "FAIL: docs/screenshot.png against $reference: $differing"
  exit 1
fi
if [ "$differing" != 0 ]; then
  echo "FAIL: docs/screenshot.png differs from $reference in $differing pixels;"
  echo "      scripts/screenshot makes both from one build"
  exit 1
fi
echo "ok   docs/screenshot.png has the reference's pixels"

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that compare pictures of the screen.

# pixels_differing A B: prints how many pixels of the pictures A and B
# differ in any channel; fails, saying why, when they differ in size or
# cannot be read. Counted from their difference picture (per channel, the
# largest of the channels, every nonzero pixel white): `compare -metric AE`
# counts otherwise from ImageMagick 7.1.2 on (140654 where 6.9 and the
# difference picture count 207408 on the same screenshot).
pixels_differing() {
  local size_a size_b
  size_a="$(identify -format '%wx%h' "$1" 2>&1)" || { echo "$size_a"; return 1; }
  size_b="$(identify -format '%wx%h' "$2" 2>&1)" || { echo "$size_b"; return 1; }
  if [ "$size_a" != "$size_b" ]; then
    echo "the pictures differ in size: $size_a and $size_b"
    return 1
  fi
  convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max \
    -threshold 0 -format '%[fx:round(mean*w*h)]\n' info:
}

# difference_map A B: for a log that keeps no pictures, where pictures A
# and B differ: the bounding box of the differing pixels, and a map of it
# of at most 96 x 48 cells, "#" where some pixel of the cell differs.
difference_map() {
  local mask box
  mask="$(mktemp --suffix=.png)"
  convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max \
    -threshold 0 "$mask" || { rm -f "$mask"; return 1; }
  box="$(convert "$mask" -format '%@' info:)"
  echo "differing pixels within ${box} (width x height + left + top)"
  convert "$mask" -crop "$box" +repage -filter box -resize '96x48>' -threshold 0 -negate \
    -compress none pbm:- | awk '
      NR == 1 { next }
      NR == 2 { width = $1; next }
      { for (i = 1; i <= NF; i++) { row = row ($i == 1 ? "#" : "."); if (length(row) == width) { print "  " row; row = "" } } }'
  rm -f "$mask"
}

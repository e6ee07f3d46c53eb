# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that compare pictures of the screen.

# pixels_differing A B: prints how many pixels of the pictures A and B
# differ; fails, printing what compare said, when it gives no count.
# compare prints the count on standard error, alone (ImageMagick 6) or
# followed by the fraction in brackets (ImageMagick 7: "0 (0)"), and exits
# 1 when the pictures differ.
pixels_differing() {
  local said
  said="$(compare -metric AE "$1" "$2" null: 2>&1 || true)"
  awk -v said="$said" 'BEGIN {
    split(said, word, " ")
    if (word[1] ~ /^[0-9.]+(e\+?[0-9]+)?$/) printf "%d\n", word[1]
    else { print said; exit 1 }
  }'
}

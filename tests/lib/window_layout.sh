# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's layout at 96 pixels per inch, read from the table in
# ui/window/form_layout.h each time a script sources this (x_session.sh
# does), so that the scripts follow the table wherever a control moves and
# need no build: each control's place, the radio items' cells as the radio
# group arranges them (ui/controls/radio_arrangement.cpp), and "Window", the
# frame's outer top-left corner on the screen with the client area's size.
# Places are "LEFT TOP WIDTH HEIGHT" in client coordinates of the main
# window. The test x11.window_layout_as_read holds this reading against
# what the compiler makes of the header. UMR_WINDOW_LAYOUT carries the
# table, one "NAME LEFT TOP WIDTH HEIGHT" line a place, to the scripts'
# Python drivers (window_layout.py).

umr_source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# window_layout_table: the table, or a message on stderr and status 1 when
# form_layout.h or conversion.h is not laid out as read here: the table's
# rows as `{"NAME", KIND, LEFT, TOP, WIDTH, HEIGHT, ...},` under
# `std::array<ControlLayout, ROWS> kControls`, each constant as
# `inline constexpr int NAME = VALUE;`, the pairs' count in
# `std::array<ConversionPair, COUNT> PairTable`.
window_layout_table() {
  awk '
    function fail(why) {
      if (!ending) why = why " (" FILENAME ", line " FNR ")"
      print "cannot read the window layout: " why > "/dev/stderr"
      failed = 1
      exit 1
    }
    function trimmed(text) { gsub(/^[ \t{"]+|[" \t]+$/, "", text); return text }
    function whole(text, what) {
      text = trimmed(text)
      if (text !~ /^-?[0-9]+$/) fail(what " is \"" text "\", not a whole number")
      return text + 0
    }
    FNR == 1 { file++ }
    file == 1 && /^inline constexpr int k[A-Za-z]+ = / {
      value = $0
      sub(/^[^=]*= */, "", value)
      sub(/;.*/, "", value)
      constant[$4] = whole(value, $4)
    }
    file == 1 && /std::array<ControlLayout, [0-9]+> kControls = \{\{/ {
      declared = $0
      sub(/.*std::array<ControlLayout, /, "", declared)
      declared += 0
      in_table = 1
      next
    }
    file == 1 && in_table && /^\}\};/ { in_table = 0 }
    file == 1 && in_table && /^ *\{"/ {
      if (split($0, field, ",") < 6) fail("a row with fewer than 6 fields: " $0)
      name = trimmed(field[1])
      rows++
      order[rows] = name
      place[name] = whole(field[3], name " left") " " whole(field[4], name " top") " " \
                    whole(field[5], name " width") " " whole(field[6], name " height")
    }
    file == 2 && /std::array<ConversionPair, [0-9]+> PairTable/ {
      pairs = $0
      sub(/.*std::array<ConversionPair, /, "", pairs)
      pairs += 0
    }
    END {
      if (failed) exit 1
      ending = 1
      if (file != 2) fail("both form_layout.h and conversion.h are needed")
      if (rows == 0 || rows != declared)
        fail("the table declares " declared " rows, " rows " were read")
      if (!pairs) fail("no count of conversion pairs (PairTable)")
      split("kWindowLeft kWindowTop kClientWidth kClientHeight kRadioColumns kDesignLineHeight",
            needed, " ")
      for (i in needed) if (!(needed[i] in constant)) fail("no constant " needed[i])
      if (!("RGChoice" in place)) fail("no row RGChoice")
      print "Window", constant["kWindowLeft"], constant["kWindowTop"],
            constant["kClientWidth"], constant["kClientHeight"]
      for (i = 1; i <= rows; i++) print order[i], place[order[i]]
      # The radio group fills its columns one after the other, in equal
      # cells below its caption line, 8 pixels in from its left edge.
      split(place["RGChoice"], group, " ")
      columns = constant["kRadioColumns"]
      columns = columns < 1 ? 1 : columns > 16 ? 16 : columns
      line = constant["kDesignLineHeight"]
      per_column = int((pairs + columns - 1) / columns)
      cell_width = int((group[3] - 10) / columns)
      usable = group[4] - line - 5
      if (usable < 0) usable = 0
      cell_height = int(usable / per_column)
      first_top = int((usable % per_column) / 2) + line + 1
      for (i = 0; i < pairs; i++)
        print "RadioItem" i, group[1] + int(i / per_column) * cell_width + 8,
              group[2] + (i % per_column) * cell_height + first_top, cell_width, cell_height
    }
  ' "$umr_source_root/ui/window/form_layout.h" "$umr_source_root/engine/include/conversion.h"
}

UMR_WINDOW_LAYOUT="$(window_layout_table)" ||
  { echo "FAIL the window's layout is read from ui/window/form_layout.h"; exit 1; }
export UMR_WINDOW_LAYOUT
declare -A umr_layout=()
while read -r umr_name umr_place_text; do
  umr_layout[$umr_name]="$umr_place_text"
done <<<"$UMR_WINDOW_LAYOUT"

# The helpers set the array named last rather than print, so that a name
# the table lacks ends the script itself, not a command substitution.
place_of() {  # place_of NAME VARIABLE: VARIABLE=(LEFT TOP WIDTH HEIGHT) of a control or "RadioItemN"
  local -n umr_place="$2"
  [ -n "${umr_layout[$1]:-}" ] || { echo "FAIL the window's layout has no '$1'"; exit 1; }
  read -r -a umr_place <<<"${umr_layout[$1]}"
}
point_in() {  # point_in NAME DX DY VARIABLE: VARIABLE=(X Y), DX and DY from NAME's top-left corner
  local -n umr_point="$4"
  local umr_point_place
  place_of "$1" umr_point_place
  umr_point=($((umr_point_place[0] + $2)) $((umr_point_place[1] + $3)))
}
centre_of() {  # centre_of NAME VARIABLE: VARIABLE=(X Y) of NAME's centre, halves down
  local -n umr_centre="$2"
  local umr_centre_place
  place_of "$1" umr_centre_place
  umr_centre=($((umr_centre_place[0] + umr_centre_place[2] / 2))
              $((umr_centre_place[1] + umr_centre_place[3] / 2)))
}

# The frame's outer top-left corner on the screen and the client area's
# size, where the window opens on a screen with room for it.
place_of Window umr_window
window_left=${umr_window[0]} window_top=${umr_window[1]}
client_width=${umr_window[2]} client_height=${umr_window[3]}

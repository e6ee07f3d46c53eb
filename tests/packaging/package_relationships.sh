#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# package_relationships.sh FOLDER
# The binary packages in FOLDER depend on what they should: umrechnen, for
# servers, on nothing of Qt, X or Wayland, neither directly nor through
# what it depends on (as apt on this release resolves it); the window's
# package on Qt and on GIO, which it loads at run time, and not on
# umrechnen, which it does not use. Run by scripts/lib/build_packages.sh
# where the packages were built.
set -uo pipefail
folder="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

field() { dpkg-deb -f "$(ls "$folder"/"$1"_*.deb | grep -v dbgsym)" "$2"; }
names() { tr ',|' '\n\n' | sed 's/(.*//; s/^ *//; s/ *$//' | grep -v '^$' | sort -u; }
# Qt, X11's and xcb's libraries, Wayland, OpenGL and its drivers, fonts.
graphical='^(.*qt6.*|x11-.*|libx11-.*|libxcb.*|libxkb.*|libxext.*|libxau.*|libxrender.*|.*wayland.*|libgl1.*|libglx.*|libglvnd.*|libegl.*|.*mesa.*|libdrm.*|.*fontconfig.*)$'

cli_depends=$(field umrechnen Depends)
echo "umrechnen: Depends: $cli_depends"
expect "umrechnen depends on nothing graphical" \
  "$(names <<<"$cli_depends" | grep -E "$graphical" | tr '\n' ' ')" ""
# apt's view of everything those pull in, recommends left out.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $(names <<<"$cli_depends") 2>/dev/null |
          sed -n 's/^ *\(Pre\)\{0,1\}Depends: //p; /^[^ <]/p' | sed 's/[<>:]//g; s/^ *//' | sort -u)
expect "umrechnen pulls in nothing graphical" "$(grep -E "$graphical" <<<"$closure" | tr '\n' ' ')" ""
expect "umrechnen pulls in something at all (apt resolved its dependencies)" \
  "$(grep -c '^libc6$' <<<"$closure")" 1

window_depends=$(field umrechnungsprogramm Depends)
echo "umrechnungsprogramm: Depends: $window_depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 'libglib2\.0-0'; do
  expect "the window depends on $needed" \
    "$(names <<<"$window_depends" | grep -qE "^${needed}(t64)?\$" && echo yes)" yes
done
expect "the window neither depends on nor recommends umrechnen" \
  "$(names <<<"$window_depends, $(field umrechnungsprogramm Recommends)" | grep -c '^umrechnen$')" 0
finish_checks

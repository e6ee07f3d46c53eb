#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# version_and_name_test.sh SOURCE BUILD LINUX_FILES APP_ID: every file that
# names the version or the program names the version and the name written
# below by hand. The build writes them from the CMake project into the menu
# entry, the metadata and the manual pages (LINUX_FILES); debian/changelog,
# debian/control, the metadata's releases and the README stay as written and
# are held to them here. The source package is native, so its version is the
# project's. A new version changes the project, this script, and adds an
# entry to debian/changelog and to the metadata's releases.
set -uo pipefail
version=1.0.0
name=Umrechnungsprogramm
package=umrechnungsprogramm
# The binary packages: the command, and the window with its desktop files.
binary_packages="umrechnen umrechnungsprogramm"
source="$1" build="$2" linux="$3" app_id="$4"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

# The footer of .TH, its fourth argument: the source of the page.
man_footer() { sed -n 's/^\.TH [^"]*"[^"]*" "\([^"]*\)".*/\1/p' "$1"; }
# The newest release comes first.
newest_release() { grep -o '<release version="[^"]*"' "$1" | head -n 1 | cut -d'"' -f2; }

expect "the CMake project's version" \
  "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" "$version"
expect "umrechnen --version" "$("$build/bin/umrechnen" --version)" "umrechnen $version"
for page in umrechnen umrechnungsprogramm; do
  expect "the footer of $page(1)" "$(man_footer "$linux/$page.1")" "$name $version"
done
expect "the menu entry's name" "$(sed -n 's/^Name=//p' "$linux/$app_id.desktop")" "$name"
expect "the metadata's name" \
  "$(sed -n 's|^ *<name>\(.*\)</name>$|\1|p' "$linux/$app_id.metainfo.xml" | head -n 1)" "$name"
expect "the metadata's newest release" "$(newest_release "$linux/$app_id.metainfo.xml")" "$version"
expect "debian/changelog's newest entry" "$(head -n 1 "$source/debian/changelog" | cut -d' ' -f1-2)" \
  "$package ($version)"
expect "debian/control's source package" "$(sed -n 's/^Source: *//p' "$source/debian/control")" "$package"
expect "debian/control's binary packages" \
  "$(sed -n 's/^Package: *//p' "$source/debian/control" | sort | paste -sd' ')" "$binary_packages"
mentions=$(grep -oE "\b($(tr ' ' '|' <<<"$binary_packages"))_[^_ ]*_amd64\.deb" "$source/README.md")
expect "the README names a package" "$([ -n "$mentions" ] && echo yes)" yes
while read -r mention; do
  expect "the package the README names" "$mention" "${mention%%_*}_${version}_amd64.deb"
done <<<"$mentions"
finish_checks

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# same_package.sh SOURCE SCRATCH
# Builds the Debian package twice from the source tree alone and checks that
# both are the same bytes: what the source gives, not what some build folder
# of the user's happens to hold. One snapshot of SOURCE (its tracked files
# and new ones git does not ignore, so uncommitted work is judged too) is
# unpacked into two new folders under SCRATCH that differ in name and depth,
# each file with the time of unpacking; each is configured and built from
# nothing, side by side, only the targets that go into the package. SCRATCH
# is emptied first and removed when the packages agree; when they differ it
# keeps both builds, and compare_packages.sh says which files and sections
# differ.
set -euo pipefail
source_dir="$(cd "$1" && pwd)" scratch="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# Both builds take their time stamps from the same instant: without it each
# copy, which is no git checkout, would take the time it is configured.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$source_dir" log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH

rm -rf "$scratch"
mkdir -p "$scratch"
scratch="$(cd "$scratch" && pwd)"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null --ignore-failed-read -T - -cf "$scratch/source.tar"

# build_package FOLDER: unpacks, configures, builds and packs in FOLDER;
# the package lands in FOLDER/deb.
build_package() {
  local folder="$1"
  mkdir -p "$folder/source"
  tar -C "$folder/source" -x -m -f "$scratch/source.tar"
  cmake -S "$folder/source" -B "$folder/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DUMR_BUILD_TESTS=OFF >"$folder/configure.log" 2>&1 || { cat "$folder/configure.log"; return 1; }
  cmake --build "$folder/build" -j "$jobs" >"$folder/build.log" 2>&1 || { cat "$folder/build.log"; return 1; }
  (cd "$folder/build" && cpack -G DEB -B "$folder/deb" >"$folder/cpack.log" 2>&1) ||
    { cat "$folder/cpack.log"; return 1; }
}

first="$scratch/a"
second="$scratch/zweiter-bau/in/tieferem/ordner"
# Side by side: each build's steps that use one processor (configuring,
# generating the font, linking, packing) leave room for the other's.
build_package "$first" & first_pid=$!
build_package "$second" & second_pid=$!
built=0
wait "$first_pid" || built=$?
wait "$second_pid" || built=$?
if [ "$built" -ne 0 ]; then echo "FAIL a package could not be built (logs in $scratch)"; exit 1; fi

status=0
"$here/compare_packages.sh" "$(ls "$first"/deb/umrechnungsprogramm_*.deb)" \
  "$(ls "$second"/deb/umrechnungsprogramm_*.deb)" "$scratch/comparison" \
  "$first/build" "$second/build" || status=$?
if [ "$status" -eq 0 ]; then rm -rf "$scratch"; else echo "(both builds kept in $scratch)"; fi
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# compare_packages_test.sh SCRATCH
# Small packages made here with dpkg-deb, compared by compare_packages.sh:
# equal packages pass; each kind of difference fails, and the report names
# the file and, for programs, the section that differs. The last case is the
# one a user meets: the same source compiled in two folders without the path
# mapped away, so that after stripping only the build ID differs, and only
# the build folders show where the difference comes from.
set -euo pipefail
compare="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/compare_packages.sh"
scratch="$1"
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"
export SOURCE_DATE_EPOCH=1700000000

failures=0
expect() {  # expect DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}

# package NAME: packs the tree NAME/ into NAME.deb, every file time the same.
package() {
  mkdir -p "$1/DEBIAN"
  printf 'Package: probe\nVersion: 1\nArchitecture: all\nMaintainer: t <t@example.org>\nDescription: probe\n' \
    >"$1/DEBIAN/control"
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  dpkg-deb --root-owner-group -Zgzip --build "$1" "$1.deb" >/dev/null
}

# program DIR OUT FLAGS...: a small program built from DIR/main.cpp.
program() {
  local dir="$1" out="$2"
  shift 2
  (cd "$dir" && g++ -O1 "$@" -c main.cpp -o main.o && g++ main.o -o "$out")
}

# compare CASE A B [BUILD_A BUILD_B]: runs the comparison; its output goes to
# CASE.out and its exit status to CASE.status.
compare() {
  local status=0
  "$compare" "$2.deb" "$3.deb" "$scratch/$1.work" "${@:4}" >"$1.out" 2>&1 || status=$?
  echo "$status" >"$1.status"
}
first_line_is() { [ "$(head -n 1 "$1.out")" = "$2" ]; }
says() { grep -qF -- "$2" "$1.out"; }
status_is() { [ "$(cat "$1.status")" = "$2" ]; }

mkdir -p code
printf '#include <cstdio>\nint main() { std::puts(TEXT); }\n' >code/main.cpp

# 1. Equal trees give equal packages.
for side in eq1 eq2; do
  mkdir -p "$side/usr/bin" "$side/usr/share/doc/probe"
  program code "$scratch/$side/usr/bin/probe" '-DTEXT="gleich"'
  echo "Zeile" >"$side/usr/share/doc/probe/README"
  package "$side"
done
compare equal eq1 eq2
expect "equal packages pass" status_is equal 0
expect "equal packages say so" says equal "ok   the two packages are the same bytes"

# 2. A program whose constant text differs: the section is named.
for side in rodata1 rodata2; do
  mkdir -p "$side/usr/bin"
  program code "$scratch/$side/usr/bin/probe" "-DTEXT=\"Text $side\""
  package "$side"
done
compare rodata rodata1 rodata2
expect "a differing program fails" status_is rodata 1
expect "the first line names the program" first_line_is rodata "FAIL the two packages differ in: usr/bin/probe"
expect "the first differing byte is placed in a section" says rodata ", in section .note.gnu.build-id"
expect "the differing sections are listed" grep -qE "sections that differ: .*\.rodata" rodata.out

# 3. A text file that differs: named, and its lines shown.
for side in text1 text2; do
  mkdir -p "$side/usr/share/doc/probe"
  echo "Fassung $side" >"$side/usr/share/doc/probe/README"
  package "$side"
done
compare text text1 text2
expect "a differing text fails" status_is text 1
expect "the first line names the text" first_line_is text "FAIL the two packages differ in: usr/share/doc/probe/README"
expect "the differing lines are shown" says text "> Fassung text2"

# 4. A file mode alone.
mkdir -p time1/usr/share/doc/probe
echo "gleich" >time1/usr/share/doc/probe/README
package time1
cp -a time1 time2
rm time2.deb 2>/dev/null || true
chmod 600 time2/usr/share/doc/probe/README
dpkg-deb --root-owner-group -Zgzip --build time2 time2.deb >/dev/null
compare time time1 time2
expect "a differing file mode fails" status_is time 1
expect "it is called metadata" first_line_is time \
  "FAIL the two packages differ in their metadata (file times, owners, modes or the archive)"

# 5. The same source built in two folders with the folder in the debug
# information; the packages hold stripped programs.
for side in one zwei/tiefer; do
  mkdir -p "build-$side/bin"
  cp code/main.cpp "build-$side/"
  program "build-$side" "$scratch/build-$side/bin/probe" -g '-DTEXT="gleich"'
done
for side in path1:one path2:zwei/tiefer; do
  name="${side%%:*}" build="build-${side#*:}"
  mkdir -p "$name/usr/bin"
  strip -o "$name/usr/bin/probe" "$build/bin/probe"
  package "$name"
done
compare path path1 path2 "$scratch/build-one" "$scratch/build-zwei/tiefer"
expect "a leaked build path fails" status_is path 1
expect "the first line names the program" first_line_is path "FAIL the two packages differ in: usr/bin/probe"
expect "stripped, only the build ID differs" says path "in section .note.gnu.build-id"
expect "the unstripped programs are compared" says path "before stripping (bin/probe of the two build folders):"
expect "there the debug information differs" grep -qE "sections that differ: .*\.debug_" path.out
expect "the differing object file is named" says path "./main.o"

if [ "$failures" -gt 0 ]; then
  for case in rodata text time path; do echo "--- $case"; cat "$case.out"; done
  exit 1
fi

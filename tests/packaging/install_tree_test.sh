#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# install_tree_test.sh BUILD SCRATCH APP_ID
# `cmake --install` into a prefix of the user's choosing, with DESTDIR as a
# package's build uses it: every file a desktop needs is there and nothing
# else (debhelper fails the package's build on a file that no
# debian/*.install takes), nothing lands outside the prefix, and the manual
# pages render from where they were installed.
set -uo pipefail
build="$1" scratch="$2" app_id="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}" >/dev/null 2>&1; then echo "ok   $1"; else fail "$1"; fi
}

expected_files=(
  bin/umrechnen
  bin/umrechnungsprogramm
  share/applications/$app_id.desktop
  share/bash-completion/completions/umrechnen
  share/man/man1/umrechnen.1.gz
  share/man/man1/umrechnungsprogramm.1.gz
  share/metainfo/$app_id.metainfo.xml
)
for size in 32x32 64x64 128x128 256x256; do
  expected_files+=("share/icons/hicolor/$size/apps/umrechnungsprogramm.png")
done
expected_files+=(share/icons/hicolor/scalable/apps/umrechnungsprogramm.svg)

rm -rf "$scratch"
mkdir -p "$scratch"
prefix=/opt/umr
root="$scratch/destdir"
if ! DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  fail "cmake --install into DESTDIR with the prefix $prefix"
  finish_checks
fi

for file in "${expected_files[@]}"; do
  check "installed $prefix/$file" test -f "$root$prefix/$file"
done
for program in umrechnen umrechnungsprogramm; do
  check "$prefix/bin/$program is executable" test -x "$root$prefix/bin/$program"
done
expect "everything installed is inside $prefix" \
  "$(cd "$root" && find . -mindepth 1 -maxdepth 2 | sort | tr '\n' ' ')" "./opt ./opt/umr "
unexpected=$(comm -13 <(printf '%s\n' "${expected_files[@]}" | sort) \
                      <(cd "$root$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort))
expect "no file installed beyond those expected" "$unexpected" ""
for page in umrechnen umrechnungsprogramm; do
  rendered=$(MANWIDTH=80 man -l "$root$prefix/share/man/man1/$page.1.gz" 2>&1) || rendered=""
  check "the installed $page(1) renders, headed ${page^^}(1)" grep -q "^${page^^}(1) " <<<"$rendered"
done
finish_checks

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# same_package.sh BUILD_A BUILD_B SCRATCH
# Makes the Debian package from two build folders of the same source and
# checks that the two .deb files are byte for byte the same. When they are
# not, shows which parts differ.
set -euo pipefail
build_a="$1" build_b="$2" scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"

for side in a b; do
  build_var="build_$side"
  if ! (cd "${!build_var}" && cpack -G DEB -B "$scratch/$side" >"$scratch/cpack-$side.log" 2>&1); then
    cat "$scratch/cpack-$side.log"
    exit 1
  fi
done
deb_a=$(ls "$scratch"/a/umrechnungsprogramm_*.deb)
deb_b=$(ls "$scratch"/b/umrechnungsprogramm_*.deb)

if cmp "$deb_a" "$deb_b"; then
  echo "ok   the two packages are the same bytes ($(sha256sum <"$deb_a" | cut -c1-16))"
  exit 0
fi

echo "FAIL the two packages differ"
for side in a b; do
  deb_var="deb_$side"
  dpkg-deb -R "${!deb_var}" "$scratch/unpacked-$side"
  dpkg-deb --fsys-tarfile "${!deb_var}" | tar -tv --full-time >"$scratch/listing-$side"
done
diff "$scratch/listing-a" "$scratch/listing-b" || true
diff -r -q "$scratch/unpacked-a" "$scratch/unpacked-b" || true
exit 1

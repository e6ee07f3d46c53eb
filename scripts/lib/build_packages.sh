#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# build_packages.sh SUITE MIRROR BASE OUT
# Run as root by scripts/package_in_debian in a fresh root of SUITE that
# holds nothing but the release's minimal system, as Debian's build daemons
# build: installs build-essential, makes the source package from this tree
# as an unprivileged user, installs the build dependencies its .dsc
# declares and nothing else, and builds the binary packages twice, in two
# folders of different name and depth, one after the other. Then it judges
# them with Debian's tools: blhc on both build logs, lintian on the
# .changes (the .dsc and every .deb in it), and piuparts on each binary
# package, from BASE (a tarball of the same minimal root, from MIRROR).
# What it made goes to OUT: the first build's files in OUT/a, the second's
# debs in OUT/b, and each tool's report.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
suite=$1 mirror=$2 base=$3 out=$4

stage "build-essential, and a user to build as"
apt_get update -qq
apt_get install -y -qq --no-install-recommends build-essential >/dev/null
id builder >/dev/null 2>&1 || useradd --create-home builder
as_builder() { runuser -u builder -- "$@"; }

source_name=$(dpkg-parsechangelog -l "$UMR_ROOT/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$UMR_ROOT/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
work=/build
rm -rf "$work" "$out"
install -d -o builder "$work" "$out"

stage "the source package ${source_name}_$version.dsc"
# This tree as it is, without its git folder (which only the copy has).
as_builder mkdir "$work/$source_name-$version"
tar -C "$UMR_ROOT" --exclude=./.git -cf - . | as_builder tar -C "$work/$source_name-$version" -xf -
(cd "$work" && as_builder dpkg-source -b "$source_name-$version" >/dev/null)
dsc="$work/${source_name}_$version.dsc"

stage "the build dependencies that the .dsc declares"
apt_get build-dep -y -qq --no-install-recommends "$dsc" >/dev/null

# build_binaries FOLDER: unpacks the source package in FOLDER and builds
# it there as the build daemons do (source and binaries, unsigned); the log
# is FOLDER/build.log.
build_binaries() {
  local folder=$1
  as_builder mkdir -p "$folder"
  (cd "$folder" && as_builder dpkg-source -x "$dsc" "$source_name-$version" >/dev/null)
  if ! (cd "$folder/$source_name-$version" &&
        as_builder dpkg-buildpackage -us -uc >"$folder/build.log" 2>&1); then
    tail -n 60 "$folder/build.log" >&2
    echo "FAIL the package did not build in $folder (log: $folder/build.log)" >&2
    return 1
  fi
  grep -E '^[0-9]+% tests passed' "$folder/build.log" || true
}

first="$work/a"
second="$work/zweiter-bau/in/tieferem/ordner"
stage "the binary packages, built in $first"
build_binaries "$first"
stage "the binary packages built again, later, in $second"
build_binaries "$second"

install -d -o builder "$out/a" "$out/b"
cp "$first"/*.dsc "$first"/*.tar.xz "$first"/*.changes "$first"/*.buildinfo "$first"/*.deb \
  "$first/build.log" "$out/a/"
cp "$second"/*.deb "$second/build.log" "$out/b/"

stage "Debian's tools: blhc, lintian, the packages' relationships, piuparts"
apt_get install -y -qq --no-install-recommends blhc lintian piuparts >/dev/null
failures=0
for folder in "$first" "$second"; do
  echo "blhc --all $folder/build.log:"
  if blhc --all "$folder/build.log" >"$folder/blhc.txt" 2>&1; then
    echo "    no finding"
  else
    cat "$folder/blhc.txt"
    failures=$((failures + 1))
  fi
done

changes=$(ls "$first"/*.changes)
# The package is built for Debian 12 and 13, whose tools forbid what
# unstable's newer lintian asks for in these tags: Standards-Version 4.7.4
# is unknown to Debian 13's lintian (newer-standards-version there),
# debhelper compat 14 is not stable in Debian 12's debhelper, and Debian
# 12's dpkg needs Priority and Rules-Requires-Root written out (without the
# latter it builds as root). On unstable they are left out, and said so;
# lintian refuses a tag it does not know, so only known ones are named.
suppressed=()
if [[ $suite == sid || $suite == unstable ]]; then
  known=$(lintian-explain-tags --list-tags 2>/dev/null || true)
  for tag in out-of-date-standards-version package-uses-old-debhelper-compat-version \
    redundant-priority-optional-field redundant-rules-requires-root-no-field; do
    grep -qx "$tag" <<<"$known" && suppressed+=("$tag")
  done
fi
echo "lintian --pedantic --display-info on $(basename "$changes") (the .dsc and every .deb in it):"
if ((${#suppressed[@]} > 0)); then
  echo "    left out on $suite, for the releases the package is built for: ${suppressed[*]}"
fi
lintian_status=0
(cd "$first" && as_builder lintian --pedantic --display-info --show-overrides --tag-display-limit 0 \
  ${suppressed[@]:+--suppress-tags "$(IFS=,; echo "${suppressed[*]}")"} \
  --fail-on error,warning,info,pedantic "$changes") >"$out/lintian.txt" 2>&1 || lintian_status=$?
sed 's/^/    /' "$out/lintian.txt"
echo "    lintian $(lintian --version | sed 's/^Lintian v//'): exit status $lintian_status, $(grep -c '^[EWIPX]: ' "$out/lintian.txt" || true) tags reported, $(grep -c '^O: ' "$out/lintian.txt" || true) overridden"
((lintian_status == 0)) || failures=$((failures + 1))

echo "the packages' relationships:"
if ! bash "$UMR_ROOT/tests/packaging/package_relationships.sh" "$first" | sed 's/^/    /'; then
  failures=$((failures + 1))
fi

# piuparts: each package alone into the minimal root, with what it
# depends on; removed, purged, and the root's files compared with before.
for deb in "$first"/*_"$version"_"$arch".deb; do
  case "$deb" in *-dbgsym_*) continue ;; esac
  name=$(basename "$deb")
  echo "piuparts $name:"
  if piuparts --basetgz="$base" --distribution="$suite" --mirror="$mirror" --no-upgrade-test \
       --no-eatmydata "$deb" >"$out/piuparts-${name%%_*}.log" 2>&1; then
    grep -E 'PASS: ' "$out/piuparts-${name%%_*}.log" | sed 's/^/    /'
  else
    tail -n 40 "$out/piuparts-${name%%_*}.log"
    failures=$((failures + 1))
  fi
done
chown -R builder "$out"
if ((failures > 0)); then
  echo "FAIL $failures of Debian's checks failed" >&2
  exit 1
fi
stage "done"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# install_and_package.sh BUILD SCRATCH APP_ID
# Installs the build with DESTDIR into a scratch tree and checks that every
# file a desktop needs is there; then makes the Debian package with cpack,
# checks its computed dependencies and contents, lets lintian judge it
# (no error, no warning), unpacks it into a scratch root and runs both
# programs from there.
set -euo pipefail
build="$1" scratch="$2" app_id="$3"
rm -rf "$scratch"
mkdir -p "$scratch"

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}" >/dev/null 2>&1; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}

expected_files=(
  bin/umrechnungsprogramm
  bin/umrechnen
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/32x32/apps/umrechnungsprogramm.png
  share/icons/hicolor/256x256/apps/umrechnungsprogramm.png
  share/icons/hicolor/scalable/apps/umrechnungsprogramm.svg
  share/man/man1/umrechnen.1.gz
  share/man/man1/umrechnungsprogramm.1.gz
  share/bash-completion/completions/umrechnen
  share/doc/umrechnungsprogramm/copyright
  share/doc/umrechnungsprogramm/changelog.gz
)

# 1. Any prefix, DESTDIR honoured.
DESTDIR="$scratch/destdir" cmake --install "$build" --prefix /opt/umr >/dev/null
for file in "${expected_files[@]}"; do
  check "installed /opt/umr/$file" test -f "$scratch/destdir/opt/umr/$file"
done
check "nothing installed outside the prefix" \
  test "$(find "$scratch/destdir" -mindepth 1 -maxdepth 1)" = "$scratch/destdir/opt"
for page in umrechnen umrechnungsprogramm; do
  check "the man page $page(1) renders" man -l "$scratch/destdir/opt/umr/share/man/man1/$page.1.gz"
done

# 2. The Debian package.
if ! command -v dpkg-shlibdeps >/dev/null || ! command -v cpack >/dev/null; then
  echo "skipped: dpkg-dev or cpack missing"
  exit 77
fi
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/umrechnungsprogramm_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Debian 13 renamed some libraries for 64-bit time (libqt6core6t64): either
# name of the same library meets the need.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 libglib2.0-0; do
  check "depends on $needed" grep -Eq "(^|[ ,|])${needed//+/\\+}(t64)?( |,|\$)" <<<"$depends"
done
# The X11 platform plugin is loaded at run time: the package that ships it
# here must be among the dependencies.
xcb_plugin=$(ls /usr/lib/*/qt6/plugins/platforms/libqxcb.so 2>/dev/null | head -n 1)
xcb_package=$(dpkg -S "$xcb_plugin" 2>/dev/null | head -n 1 | cut -d: -f1)
check "depends on ${xcb_package:-the package of libqxcb.so}, which ships the X11 plugin" \
  grep -q "\b${xcb_package:-no package ships libqxcb.so}\b" <<<"$depends"
suggests=$(dpkg-deb -f "$deb" Suggests)
check "suggests qt6-wayland for sessions without an X server" grep -qx 'qt6-wayland' <<<"$suggests"
contents=$(dpkg-deb -c "$deb")
for file in "${expected_files[@]}"; do
  check "package holds /usr/$file" grep -q "\./usr/$file\$" <<<"$contents"
done

# lintian's verdict, with every tag it gives shown.
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --fail-on error,warning --display-info --no-tag-display-limit "$deb" || lintian_status=$?
  check "lintian: no error and no warning" test "$lintian_status" -eq 0
else
  echo "FAIL lintian is not installed"
  failures=$((failures + 1))
fi

# 3. Unpacked into a scratch root, both programs run.
dpkg-deb -x "$deb" "$scratch/root"
check "umrechnen from the package converts" \
  test "$("$scratch/root/usr/bin/umrechnen" celsius fahrenheit 100)" = 212
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/umrechnungsprogramm" &
pid=$!
sleep 2
check "the window program starts and keeps running" kill -0 "$pid"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
check "and ends with status 0 when asked to" test "$status" -eq 0

[ "$failures" -eq 0 ] && echo "all checks passed" || exit 1

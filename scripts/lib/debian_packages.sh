# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after common.sh and debian_root.sh: the Debian packages of this
# tree built, checked and tested as Debian builds and accepts packages, in
# fresh roots of one release made from one minimal root (WORK/base.tar.gz):
# scripts/lib/build_packages.sh in one, scripts/lib/autopkgtest_packages.sh
# in another, and between them the check that the two builds gave the same
# bytes. The packages and the tools' reports land in build-package/SUITE.

# debian_packages_workspace SUITE: a new folder for the roots of SUITE, in
# `work`, with apt's shared cache of downloads (UMR_APT_CACHE) in it; on
# exit whatever is still mounted there is unmounted and the folder removed.
debian_packages_workspace() {
  work=$(mktemp -d "${TMPDIR:-/var/tmp}/umr-$1.XXXXXX")
  export UMR_APT_CACHE="$work/archives"
  trap debian_packages_remove_workspace EXIT
}
debian_packages_remove_workspace() {
  debian_root_unmount "$work/build"
  debian_root_unmount "$work/test"
  as_root rm -rf --one-file-system "$work"
}

# debian_packages_base SUITE WORK: the minimal root of SUITE, kept as the
# tarball every later root starts from.
debian_packages_base() {
  local suite=$1 work=$2
  debian_root_make "$suite" "$work/base"
  as_root tar -C "$work/base" -czf "$work/base.tar.gz" .
  as_root rm -rf --one-file-system "$work/base"
}

# debian_packages_build_and_check SUITE WORK: builds the source and binary
# packages twice in a root of their own, judges them with blhc, lintian and
# piuparts, compares the two builds' debs byte for byte, then runs the
# package's own tests in a new root. Fails on any finding.
debian_packages_build_and_check() {
  local suite=$1 work=$2 mirror out="$UMR_ROOT/build-package/$1" deb status=0
  mirror=$(umr_debian_mirror)
  debian_root_unpack "$work/base.tar.gz" "$work/build"
  as_root cp "$work/base.tar.gz" "$work/build/var/tmp/base.tar.gz"
  debian_root_mount "$work/build"
  debian_root_copy_tree "$work/build"
  debian_root_run "$work/build" scripts/lib/build_packages.sh "$suite" "$mirror" /var/tmp/base.tar.gz /out ||
    status=$?
  # The reports are kept whatever the verdict.
  rm -rf "$out"
  mkdir -p "$out"
  cp -r "$work/build/out/." "$out/" 2>/dev/null || true
  debian_root_unmount "$work/build"
  as_root rm -rf --one-file-system "$work/build"
  ((status == 0)) || { echo "FAIL building or checking the packages (reports in $out)" >&2; return 1; }

  echo "==> the same bytes twice: the debs of the two builds"
  for deb in "$out"/a/*.deb; do
    echo "$(basename "$deb"):"
    "$UMR_ROOT/tests/packaging/compare_packages.sh" "$deb" "$out/b/$(basename "$deb")" \
      "$out/comparison/$(basename "$deb" .deb)" || status=1
  done
  ((status == 0)) || { echo "FAIL the two builds differ (both kept in $out)" >&2; return 1; }

  debian_root_unpack "$work/base.tar.gz" "$work/test"
  debian_root_mount "$work/test"
  debian_root_copy_tree "$work/test"
  as_root mkdir -p "$work/test/packages"
  as_root cp "$out"/a/*.dsc "$out"/a/*.tar.xz "$out"/a/*.deb "$work/test/packages/"
  debian_root_run "$work/test" scripts/lib/autopkgtest_packages.sh /packages || status=$?
  cp -r "$work/test/packages/autopkgtest" "$work/test/packages/autopkgtest.log" "$out/" 2>/dev/null || true
  return "$status"
}

# debian_packages_build_here OUT: the binary packages built on this
# machine's own release, from a snapshot of the tree (its tracked files and
# new ones git does not ignore) in OUT, with the build dependencies that
# scripts/test has installed. Prints each package's Depends.
debian_packages_build_here() {
  local out=$1 name version tree deb
  name=$(dpkg-parsechangelog -l "$UMR_ROOT/debian/changelog" -S Source)
  version=$(dpkg-parsechangelog -l "$UMR_ROOT/debian/changelog" -S Version)
  tree="$out/$name-$version"
  rm -rf "$out"
  mkdir -p "$tree"
  umr_tree_tar | tar -C "$tree" -xf -
  if ! (cd "$tree" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1); then
    tail -n 60 "$out/build.log" >&2
    echo "FAIL the packages did not build here (log: $out/build.log)" >&2
    return 1
  fi
  grep -E '[0-9]+% tests passed' "$out/build.log" || true
  for deb in "$out"/*.deb; do
    case "$deb" in *-dbgsym_*) continue ;; esac
    echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
  done
  rm -rf "$tree"
}

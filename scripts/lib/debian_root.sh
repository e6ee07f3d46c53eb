# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after common.sh: a fresh root of another Debian release made with
# debootstrap from the archive this machine's apt already reads, a copy of
# the source tree in it, and commands run there as root. The root lives
# outside the source tree, so that nothing mounted in it is ever inside a
# folder a clean-up removes.

# umr_debian_mirror: the address of the Debian archive that this machine's
# apt takes its own release from.
umr_debian_mirror() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null |
    awk -v release="$codename" '$2 == release { print $1; exit }'
}

# debian_root_make SUITE DIR: a minimal root of SUITE in the new folder DIR:
# the release's essential packages and apt, nothing else.
debian_root_make() {
  local suite=$1 dir=$2 mirror
  mirror=$(umr_debian_mirror)
  if [ -z "$mirror" ]; then
    echo "error: no Debian archive found in this machine's apt sources" >&2
    return 1
  fi
  ensure_packages debootstrap
  if ! as_root debootstrap --variant=minbase "$suite" "$dir" "$mirror" \
    >"$dir.debootstrap.log" 2>&1; then
    tail -n 30 "$dir.debootstrap.log" >&2
    return 1
  fi
  as_root cp /etc/resolv.conf "$dir/etc/resolv.conf"
  # A release that changes daily may be served with an expired Release file.
  echo 'Acquire::Check-Valid-Until "false";' |
    as_root tee "$dir/etc/apt/apt.conf.d/90umr-valid-until" >/dev/null
}

# debian_root_unpack TARBALL DIR: a new root in DIR from a tarball of one.
debian_root_unpack() {
  as_root mkdir -p "$2"
  as_root tar -C "$2" -xzf "$1"
}

# debian_root_mount DIR / debian_root_unmount DIR: the kernel's file systems
# inside the root (processes, devices, terminals, shared memory), which the
# tests' X servers, sessions and ptys need; and, when UMR_APT_CACHE names a
# folder, that folder as apt's cache of downloaded packages, so that roots
# made one after the other download each package once.
debian_root_mount() {
  local dir=$1
  if [ -n "${UMR_APT_CACHE:-}" ]; then
    as_root mkdir -p "$UMR_APT_CACHE/partial"
    as_root mount --bind "$UMR_APT_CACHE" "$dir/var/cache/apt/archives"
  fi
  as_root mount -t proc proc "$dir/proc"
  as_root mount --rbind /sys "$dir/sys"
  as_root mount --make-rslave "$dir/sys"
  as_root mount --bind /dev "$dir/dev"
  as_root mount --bind /dev/pts "$dir/dev/pts"
  as_root mount -t tmpfs shm "$dir/dev/shm"
}
debian_root_unmount() {
  local dir=$1 point
  [ -d "$dir" ] || return 0
  debian_root_end_processes "$dir"
  for point in dev/shm dev/pts dev sys proc var/cache/apt/archives; do
    if mountpoint -q "$dir/$point"; then
      as_root umount -R "$dir/$point" || as_root umount -R -l "$dir/$point"
    fi
  done
}

# debian_root_end_processes DIR: ends what still runs inside the root (a
# session bus or X server a failed test left behind), which would keep its
# mounts busy.
debian_root_end_processes() {
  local dir=$1
  [ -d "$dir" ] || return 0
  as_root bash -c '
    for process in /proc/[0-9]*; do
      [ "$(readlink "$process/root" 2>/dev/null)" = "$1" ] && kill -KILL "${process#/proc/}" 2>/dev/null
    done
    true' bash "$(cd "$dir" && pwd -P)"
}

# debian_root_copy_tree DIR: the source tree as it is in this checkout (its
# git folder, every tracked file and every untracked one not ignored; no
# build folder) at DIR/src.
debian_root_copy_tree() {
  local dir=$1
  as_root mkdir -p "$dir/src"
  umr_tree_tar .git | as_root tar -C "$dir/src" -xf -
}

# debian_root_run DIR COMMAND...: COMMAND in DIR/src as root inside the root,
# in a clean environment (the time stamp of builds and CI's flag passed on).
debian_root_run() {
  local dir=$1
  shift
  as_root chroot "$dir" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} ${CI:+CI=$CI} \
    bash -c 'cd /src && exec "$@"' bash "$@"
}

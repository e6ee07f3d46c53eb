# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: the repository root, the time stamp of builds,
# root rights for apt, and installing Debian packages only when they are
# missing.

UMR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export UMR_ROOT

# Builds take every time stamp from the last commit, so that the same
# commit gives the same bytes wherever and whenever it is built.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$UMR_ROOT" log -1 --format=%ct 2>/dev/null || true)"
  if [ -n "$SOURCE_DATE_EPOCH" ]; then export SOURCE_DATE_EPOCH; else unset SOURCE_DATE_EPOCH; fi
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: installing packages needs root rights (run as root or install sudo)" >&2
    return 1
  fi
}

# The package manager's locks. On a fresh desktop another apt or
# unattended-upgrades often holds them for minutes; the scripts wait for
# them (UMR_APT_LOCK_WAIT seconds, 30 minutes unless set) and say so,
# rather than fail at once.
UMR_APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
               /var/cache/apt/archives/lock)

# umr_lock_holder: the process (PID and name) that holds one of the
# package manager's locks, if any. apt and dpkg lock with fcntl, whose
# locks /proc/locks lists by the locked file's inode; the holder's open
# files tell the lock file from a file of the same inode number elsewhere
# (a root of another release on another file system).
umr_lock_holder() {
  local lock inode pid kind id fd holds
  for lock in "${UMR_APT_LOCKS[@]}"; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    # "1: POSIX ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; a blocked
    # waiter's line has "->" before POSIX.
    while read -r _ kind _ _ pid id _; do
      [ "$kind" = POSIX ] || [ "$kind" = OFDLCK ] || continue
      [ "${id##*:}" = "$inode" ] || continue
      holds=yes
      if [ -r "/proc/$pid/fd" ]; then
        holds=no
        for fd in "/proc/$pid/fd"/*; do
          [ "$(readlink "$fd" 2>/dev/null)" = "$lock" ] && { holds=yes; break; }
        done
      fi
      if [ "$holds" = yes ]; then
        echo "$lock, held by process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo '?'))"
        return 0
      fi
    done </proc/locks
  done
  return 1
}

# apt_get ARGS...: apt-get as root, once the package manager's locks are
# free. While another process holds one, it says which and waits, up to
# UMR_APT_LOCK_WAIT seconds in all; apt-get itself waits for dpkg's lock
# for the rest of that time, should another process take it in between.
apt_get() {
  local limit="${UMR_APT_LOCK_WAIT:-1800}" started=$SECONDS holder said="" status errors
  errors=$(mktemp)
  while true; do
    while holder=$(umr_lock_holder); do
      if ((SECONDS - started >= limit)); then
        echo "error: the package manager stayed locked for $limit s: $holder" >&2
        rm -f "$errors"
        return 1
      fi
      if [ "$holder" != "$said" ]; then
        echo "==> waiting for the package manager (up to $((limit / 60)) minutes): $holder"
        said=$holder
      fi
      sleep 2
    done
    status=0
    as_root env DEBIAN_FRONTEND=noninteractive apt-get \
      -o DPkg::Lock::Timeout=$((limit - (SECONDS - started))) "$@" 2>"$errors" || status=$?
    # apt-get update does not wait for the lists' lock: taken between the
    # look above and apt's own, it is waited for here.
    if ((status != 0)) && grep -q '^E: Could not get lock' "$errors" &&
       ((SECONDS - started < limit)); then
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
  done
}

# ensure_packages PKG...: installs those of PKG that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "==> installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_build_depends: installs what building needs, the build
# dependencies that debian/control declares (with those of the tests),
# when dpkg-checkbuilddeps finds one missing or is not there itself.
ensure_build_depends() {
  if command -v dpkg-checkbuilddeps >/dev/null &&
     (cd "$UMR_ROOT" && dpkg-checkbuilddeps 2>/dev/null); then
    return 0
  fi
  echo "==> installing the build dependencies of debian/control"
  apt_get update -qq
  (cd "$UMR_ROOT" && apt_get build-dep -y -qq --no-install-recommends ./)
}

# Each package the scripts install is named once, in the group that needs
# it; a script installs the groups it uses.
#
# What building the programs needs is debian/control's Build-Depends, which
# ensure_build_depends installs: the compiler, CMake with Ninja (the presets
# build with Ninja), Qt 6 Widgets for the window (xcb for a window state Qt
# does not set, Qt's German texts to embed), Wine's bitmap "MS Sans Serif"
# with fontTools to prepare it, and GoogleTest.
# A private X server with a window manager, its tools and a private D-Bus
# session bus: the window tests, the screenshot and the start-up benchmark.
UMR_X_SERVER_PACKAGES=(xvfb openbox x11-utils dbus)
# Keys and the mouse on that server, and pictures of its screen.
UMR_SCREEN_PACKAGES=(xdotool imagemagick)
# The layout of the C++ files (scripts/check_format and its test).
UMR_FORMAT_PACKAGES=(clang-format)
# What the tests need on top of the build dependencies: the locales they
# switch between, clang with libFuzzer for the fuzz run, mutter as a second
# window manager, keyboard layouts, the clipboard and xrandr's monitors,
# OCR with German to read what the screen shows, a headless weston with
# XWayland and Qt's Wayland plugin for the Wayland tests, dconf for GNOME's
# formats setting, and for the packaging tests the desktop's validators,
# dpkg-dev, reuse, python3-debian to read debian/copyright, python3 to type
# into bash on a pty for the completion, and the Unicode Character Database
# that the table of invisible characters is generated from and checked
# against.
UMR_TEST_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" "${UMR_SCREEN_PACKAGES[@]}" "${UMR_FORMAT_PACKAGES[@]}"
                   locales-all clang libclang-rt-dev
                   mutter x11-xkb-utils x11-xserver-utils xclip
                   tesseract-ocr tesseract-ocr-deu
                   libglib2.0-bin dconf-service dconf-gsettings-backend gsettings-desktop-schemas
                   desktop-file-utils appstream dpkg-dev reuse python3-debian man-db at-spi2-core
                   python3-pyatspi weston xwayland qt6-wayland python3 unicode-data)
# The second processor of the tests: Debian's ARM64 cross compiler and
# qemu's user-mode emulator to run what it builds (GoogleTest is built for
# ARM64 from libgtest-dev's sources).
UMR_CROSS_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
UMR_BENCH_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" libbenchmark-dev)
UMR_SCREENSHOT_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" "${UMR_SCREEN_PACKAGES[@]}")

umr_jobs() { nproc 2>/dev/null || echo 2; }

# umr_tree_tar [PATH...]: the source tree as it is in this checkout, as a
# tar stream on standard output: every tracked file and every untracked one
# git does not ignore (so uncommitted work counts, and no build folder),
# and each PATH given besides.
umr_tree_tar() {
  (cd "$UMR_ROOT" && {
    git ls-files -z --cached --others --exclude-standard
    [ "$#" -eq 0 ] || printf '%s\0' "$@"
  } | tar --null --ignore-failed-read -T - -cf - 2>/dev/null)
}

# Every build is a preset of CMakePresets.json: its folder, its options and
# its targets are written there once, for the scripts and for a developer.

# configure_preset NAME [CMAKE ARGS...]: configures the preset's folder. A
# folder an earlier version of the scripts configured with another generator
# is configured anew (CMake refuses to switch generators in place).
configure_preset() {
  local name="$1"
  shift
  local dir
  dir=$(preset_folder "$name")
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  (cd "$UMR_ROOT" && cmake --preset "$name" "$@" >/dev/null)
}

# build_preset NAME [BUILD ARGS...]: configures and builds the preset.
build_preset() {
  local name="$1"
  shift
  configure_preset "$name"
  (cd "$UMR_ROOT" && cmake --build --preset "$name" -j "$(umr_jobs)" "$@")
}

# test_preset NAME: runs the preset's tests, one per processor; a skip that
# is not declared fails the run (strict_ctest).
test_preset() {
  (cd "$UMR_ROOT" && strict_ctest --preset "$1" -j "$(umr_jobs)")
}

# preset_folder NAME: the build folder of configure preset NAME.
preset_folder() {
  case "$1" in
    default) echo "$UMR_ROOT/build" ;;
    *) echo "$UMR_ROOT/build-$1" ;;
  esac
}

# build_and_run_suite: the test build (warnings fail it) and every test of
# it, the summary last.
build_and_run_suite() {
  build_preset test
  test_preset test
}

# stage TITLE: announces a stage of a script, after the wall and processor
# time the one before took (the processor time of all its programs, which
# a busy machine changes less than the wall time).
umr_stage_title="" umr_stage_started=0 umr_stage_ticks=0
stage() {
  local now ticks
  now=$(date +%s)
  umr_children_ticks
  ticks=$umr_ticks
  if [ -n "$umr_stage_title" ]; then
    echo "    ($umr_stage_title: $((now - umr_stage_started)) s," \
         "$(((ticks - umr_stage_ticks) / $(getconf CLK_TCK))) s of processor time)"
  fi
  umr_stage_title="$1" umr_stage_started="$now" umr_stage_ticks="$ticks"
  echo "==> $1"
}

# umr_ticks: the user and system time, in clock ticks, of the finished
# programs this shell waited for (cutime and cstime of /proc/PID/stat). Read
# in this shell itself: a command substitution would read its own.
umr_children_ticks() {
  local stat
  read -r stat </proc/$$/stat
  stat="${stat##*) }"  # the fields after the program's name, from the state on
  local -a fields
  read -r -a fields <<<"$stat"
  umr_ticks=$((fields[13] + fields[14]))
}

# strict_ctest ARGS...: ctest as the scripts run it, where a skipped test fails
# the run unless its registration declares that it may skip, with the
# reason its message gives (MAY_SKIP, tests/test_registration.cmake): a
# missing tool or package must not turn a suite green. Plain ctest outside
# the scripts lets every test skip. Takes ctest's own arguments (a preset,
# --test-dir, -R); the run's JUnit report and the tests' declarations
# (--show-only=json-v1 of the same selection) go to scripts/lib/check_skips.py.
strict_ctest() {
  local report tests status=0
  report="$(mktemp)"
  tests="$(mktemp)"
  command ctest "$@" --output-junit "$report" || status=$?
  if ! command ctest "$@" --show-only=json-v1 >"$tests" ||
    ! python3 "$UMR_ROOT/scripts/lib/check_skips.py" "$report" "$tests"; then
    ((status != 0)) || status=1
  fi
  rm -f "$report" "$tests"
  return "$status"
}

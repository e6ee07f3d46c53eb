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
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the programs needs: the compiler, CLI11 for umrechnen, Qt 6
# Widgets for the window (xcb for a window state Qt does not set, Qt's German
# texts to embed), and Wine's bitmap "MS Sans Serif" with fontTools to prepare
# it (without them the window falls back to a scalable font).
UMR_BUILD_PACKAGES=(g++ make cmake pkg-config libcli11-dev qt6-base-dev qt6-translations-l10n
                    libxcb1-dev libglib2.0-dev fonts-wine python3-fonttools fonts-dejavu-core)
# What the tests need on top: GoogleTest, the locales they switch between,
# clang with libFuzzer for the fuzz run, a private X server with a window
# manager and its tools for the window tests (keys, keyboard layouts, the
# clipboard, xrandr's monitors), mutter as a second window manager,
# screenshots and OCR with
# German to read what the screen shows, a headless weston with XWayland and
# Qt's Wayland plugin for the Wayland tests, a private D-Bus session with
# dconf for GNOME's formats setting, and for the packaging tests the
# desktop's validators, dpkg-dev, lintian and reuse, python3 to type into
# bash on a pty for the completion, clang-format for the sources' layout,
# and the Unicode Character Database that umrechnen's table of invisible
# characters is generated from and checked against.
UMR_TEST_PACKAGES=(libgtest-dev libgmock-dev locales-all clang libclang-rt-dev
                   xvfb openbox mutter xdotool x11-utils x11-xkb-utils x11-xserver-utils xclip
                   imagemagick tesseract-ocr
                   tesseract-ocr-deu
                   dbus libglib2.0-bin dconf-service
                   dconf-gsettings-backend gsettings-desktop-schemas
                   desktop-file-utils appstream dpkg-dev lintian reuse man-db at-spi2-core
                   python3-pyatspi weston xwayland qt6-wayland python3 clang-format unicode-data)
# The second processor of the tests: Debian's ARM64 cross compiler and
# qemu's user-mode emulator to run what it builds (GoogleTest is built for
# ARM64 from libgtest-dev's sources).
UMR_CROSS_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
UMR_BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev xvfb openbox x11-utils dbus)
# scripts/check_format: the layout of the C++ files.
UMR_CHECK_PACKAGES=(clang-format)
UMR_SCREENSHOT_PACKAGES=(xvfb openbox xdotool x11-utils imagemagick)

umr_jobs() { nproc 2>/dev/null || echo 2; }

# configure_and_build DIR [CMAKE ARGS...]
configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$UMR_ROOT" -B "$UMR_ROOT/$dir" "$@" >/dev/null
  cmake --build "$UMR_ROOT/$dir" -j "$(umr_jobs)"
}

# build_and_run_suite: the test build in build/ (warnings fail it) and every
# test of it, the summary last.
build_and_run_suite() {
  configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMR_BUILD_TESTS=ON \
    -DUMR_WARNINGS_AS_ERRORS=ON
  ctest --test-dir "$UMR_ROOT/build" --output-on-failure -j "$(umr_jobs)"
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

# ctest ARGS...: ctest as the scripts run it, where a skipped test fails
# the run unless its registration declares that it may skip, with the
# reason its message gives (MAY_SKIP, tests/test_registration.cmake): a
# missing tool or package must not turn a suite green. Plain ctest outside
# the scripts lets every test skip. Takes ctest's own arguments (a preset,
# --test-dir, -R); the run's JUnit report and the tests' declarations
# (--show-only=json-v1 of the same selection) go to scripts/lib/check_skips.py.
ctest() {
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

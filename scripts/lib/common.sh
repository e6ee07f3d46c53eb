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

# Each package the scripts install is named once, in the group that needs
# it; a script installs the groups it uses.
#
# What building the programs needs: the compiler, CMake with make and Ninja
# (the presets build with Ninja), CLI11 for umrechnen, Qt 6 Widgets for the
# window (xcb for a window state Qt does not set, Qt's German texts to
# embed), and Wine's bitmap "MS Sans Serif" with fontTools to prepare it
# (without them the window falls back to a scalable font).
UMR_BUILD_PACKAGES=(g++ make cmake ninja-build pkg-config libcli11-dev qt6-base-dev qt6-translations-l10n
                    libxcb1-dev libglib2.0-dev fonts-wine python3-fonttools fonts-dejavu-core)
# A private X server with a window manager, its tools and a private D-Bus
# session bus: the window tests, the screenshot and the start-up benchmark.
UMR_X_SERVER_PACKAGES=(xvfb openbox x11-utils dbus)
# Keys and the mouse on that server, and pictures of its screen.
UMR_SCREEN_PACKAGES=(xdotool imagemagick)
# The layout of the C++ files (scripts/check_format and its test).
UMR_FORMAT_PACKAGES=(clang-format)
# What the tests need on top: GoogleTest, the locales they switch between,
# clang with libFuzzer for the fuzz run, mutter as a second window manager,
# keyboard layouts, the clipboard and xrandr's monitors, OCR with German to
# read what the screen shows, a headless weston with XWayland and Qt's
# Wayland plugin for the Wayland tests, dconf for GNOME's formats setting,
# and for the packaging tests the desktop's validators, dpkg-dev, lintian
# and reuse, python3 to type into bash on a pty for the completion, and the
# Unicode Character Database that the table of invisible characters is
# generated from and checked against.
UMR_TEST_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" "${UMR_SCREEN_PACKAGES[@]}" "${UMR_FORMAT_PACKAGES[@]}"
                   libgtest-dev libgmock-dev locales-all clang libclang-rt-dev
                   mutter x11-xkb-utils x11-xserver-utils xclip
                   tesseract-ocr tesseract-ocr-deu
                   libglib2.0-bin dconf-service dconf-gsettings-backend gsettings-desktop-schemas
                   desktop-file-utils appstream dpkg-dev lintian reuse man-db at-spi2-core
                   python3-pyatspi weston xwayland qt6-wayland python3 unicode-data)
# The second processor of the tests: Debian's ARM64 cross compiler and
# qemu's user-mode emulator to run what it builds (GoogleTest is built for
# ARM64 from libgtest-dev's sources).
UMR_CROSS_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
UMR_BENCH_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" libbenchmark-dev)
UMR_SCREENSHOT_PACKAGES=("${UMR_X_SERVER_PACKAGES[@]}" "${UMR_SCREEN_PACKAGES[@]}")

umr_jobs() { nproc 2>/dev/null || echo 2; }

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

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu), running the programs under qemu-user
# (qemu-aarch64 with the cross sysroot for its libraries), so that ctest and
# the test discovery work as on the build machine:
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(UMR_CROSS_TRIPLE aarch64-linux-gnu)
set(UMR_CROSS_SYSROOT /usr/${UMR_CROSS_TRIPLE})
set(CMAKE_C_COMPILER ${UMR_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${UMR_CROSS_TRIPLE}-g++)

# Libraries and headers from the cross sysroot only; programs (cmake's own
# helpers) from the build machine.
set(CMAKE_FIND_ROOT_PATH ${UMR_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(UMR_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${UMR_QEMU_AARCH64} -L ${UMR_CROSS_SYSROOT})

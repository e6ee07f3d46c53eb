# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Umr::warnings: the compiler warnings for the project's own code. Every
# target of ours links it (PRIVATE); code built here that is not ours (the
# GoogleTest built for a cross target) does not, and so keeps its authors'
# settings. With UMR_WARNINGS_AS_ERRORS (scripts/test turns it on) a
# warning fails the build.
option(UMR_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's code" OFF)

add_library(umr_warnings INTERFACE)
add_library(Umr::warnings ALIAS umr_warnings)
target_compile_options(umr_warnings INTERFACE
  -Wall -Wextra -Wconversion -Wshadow -Wpedantic
  $<$<BOOL:${UMR_WARNINGS_AS_ERRORS}>:-Werror>)

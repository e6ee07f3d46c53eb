# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the same commit, in whatever folders, give the same bytes.
#
# Every time stamp comes from one instant: SOURCE_DATE_EPOCH when the
# environment sets it, else the time of the last commit, else (a source
# tree outside git) the time of configuring. It gives the year of the
# window's information text; a Debian package's build sets it from the
# newest entry of debian/changelog.
# Build paths are mapped away in everything the compiler writes (debug
# information, __FILE__), so the linker's build ID does not depend on them.

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(UMR_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(UMR_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE UMR_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit may change the year: configure again after each one.
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute --git-path logs/HEAD
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE umr_head_log
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(umr_head_log AND EXISTS "${umr_head_log}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${umr_head_log}")
    endif()
  endif()
  if(NOT UMR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    string(TIMESTAMP UMR_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
if(NOT UMR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${UMR_SOURCE_DATE_EPOCH}'")
endif()

# string(TIMESTAMP) reads the instant from SOURCE_DATE_EPOCH.
set(umr_had_epoch_env FALSE)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(umr_had_epoch_env TRUE)
  set(umr_epoch_env "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${UMR_SOURCE_DATE_EPOCH}")
string(TIMESTAMP UMR_SOURCE_YEAR "%Y" UTC)
if(umr_had_epoch_env)
  set(ENV{SOURCE_DATE_EPOCH} "${umr_epoch_env}")
else()
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
message(STATUS "Time stamps from ${UMR_SOURCE_DATE_EPOCH} (year ${UMR_SOURCE_YEAR})")

# The last matching map wins: the build folder, often inside the source
# folder, comes last.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=./"
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/")

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCOMPILER=... -DSOURCE=... -DFLAGS=a;b -DCASES=1;2 -P expect_compile_errors.cmake
# Checks SOURCE (syntax only) with COMPILER and FLAGS: as it stands it must
# compile, and with -DUMR_CASE=N, for every N in CASES, it must not. The
# control run shows that a failing case fails for its own line, not for the
# headers or the flags.
foreach(var COMPILER SOURCE FLAGS CASES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "expect_compile_errors.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${SOURCE}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the control does not compile:\n${output}${errors}")
endif()

set(compiled "")
foreach(case IN LISTS CASES)
  execute_process(COMMAND ${COMPILER} ${FLAGS} -DUMR_CASE=${case} -fsyntax-only ${SOURCE}
                  RESULT_VARIABLE result ERROR_QUIET OUTPUT_QUIET)
  if(result EQUAL 0)
    list(APPEND compiled ${case})
  endif()
endforeach()
if(compiled)
  message(FATAL_ERROR "these cases compile but must not: ${compiled}")
endif()
list(LENGTH CASES count)
message(STATUS "control compiles, all ${count} cases fail to compile")

# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the tests are registered, one function for each kind of test, so that
# a new test is one call and every test of a kind runs the same way.

# umr_gtest(<program> PREFIX <prefix> SOURCES <file>... [LINK <target>...])
# A GoogleTest program; ctest lists each case alone as <prefix>.<Suite>.<Case>.
function(umr_gtest program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LINK")
  umr_gtest_program(${program} SOURCES ${arg_SOURCES} LINK ${arg_LINK})
  gtest_discover_tests(${program} TEST_PREFIX "${arg_PREFIX}." DISCOVERY_TIMEOUT 30)
endfunction()

# umr_gtest_program(<program> SOURCES <file>... [LINK <target>...])
# A GoogleTest program that is run whole, in an environment of its own, by
# umr_command_test or umr_private_session_test; its cases skip themselves
# where the environment is not theirs.
function(umr_gtest_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE ${arg_LINK} GTest::gtest_main Umr::warnings)
endfunction()

# umr_command_test(<name> COMMAND <program> [<argument>...] [NEEDS <tool>...]
#                  [ENVIRONMENT <var=value>...] [PROPERTIES <property> <value>...])
# A program or script run as the test <name>, which passes when it exits
# with 0; 77 says it was skipped (a tool it needs is not installed). A
# program named as a target runs as that target's file. A tool of NEEDS
# that is not found on the PATH when configuring makes the test one that
# only reports itself skipped, naming the tool. An argument holding a list
# writes its ';' as $<SEMICOLON>, which keeps it one argument.
function(umr_command_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;NEEDS;ENVIRONMENT;PROPERTIES")
  set(command ${arg_COMMAND})
  foreach(tool IN LISTS arg_NEEDS)
    find_program(UMR_TOOL_${tool} ${tool})
    if(NOT UMR_TOOL_${tool})
      set(command sh -c "echo 'skipped: ${tool} not found' >&2 && exit 77")
      break()
    endif()
  endforeach()
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 ${arg_PROPERTIES})
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()

# umr_window_test(<name> PROGRAM <program> [SOURCES <file>...] [LINK <target>...]
#                 [ENVIRONMENT <var=value>...] [TIMEOUT <seconds>])
# A QtTest program run as the test <name> on Qt's offscreen platform, which
# needs no display (ENVIRONMENT may name another QT_QPA_PLATFORM). The
# program is built at its first mention, from SOURCES (default
# <program>.cpp) linked with QtTest and LINK (default Umr::ui); later tests
# may run the same program in other environments.
function(umr_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;TIMEOUT" "SOURCES;LINK;ENVIRONMENT")
  if(NOT TARGET ${arg_PROGRAM})
    if(NOT arg_SOURCES)
      set(arg_SOURCES ${arg_PROGRAM}.cpp)
    endif()
    if(NOT arg_LINK)
      set(arg_LINK Umr::ui)
    endif()
    add_executable(${arg_PROGRAM} ${arg_SOURCES})
    set_target_properties(${arg_PROGRAM} PROPERTIES AUTOMOC ON)
    target_link_libraries(${arg_PROGRAM} PRIVATE ${arg_LINK} Qt6::Test Umr::warnings)
  endif()
  set(environment ${arg_ENVIRONMENT})
  if(NOT environment MATCHES "QT_QPA_PLATFORM=")
    list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  add_test(NAME ${name} COMMAND ${arg_PROGRAM})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# umr_display_test(<name> <script> TIMEOUT <seconds> [ARGS <argument>...])
# The window program driven by <script> on a display server that the script
# starts for itself: `<script> <program> <argument>...`. A script exits
# with 77 (skipped) when a tool it needs is not installed.
function(umr_display_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ARGS")
  add_test(NAME ${name} COMMAND ${script} $<TARGET_FILE:umrechnungsprogramm> ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT})
endfunction()

# umr_private_session_test(<name> COMMAND <program> [<argument>...]
#                          [PROPERTIES <property> <value>...])
# Runs the test program inside a private D-Bus session whose dconf keeps
# its settings in a scratch home, never the user's, with UMR_TEST_WITH_BUS
# set so that the program's bus cases run. Skipped (77) where
# dbus-run-session is not installed.
function(umr_private_session_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;PROPERTIES")
  umr_command_test(${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/platform/with_private_session.sh
            ${CMAKE_CURRENT_BINARY_DIR}/scratch-home
            env UMR_TEST_WITH_BUS=1 ${arg_COMMAND}
    PROPERTIES TIMEOUT 60 ${arg_PROPERTIES})
endfunction()

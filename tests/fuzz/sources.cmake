# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What batch_fuzz builds of umrechnen besides the engine: its batch mode
# from its own sources, for the libFuzzer build (engine only) and the
# corpus replay alike.
set(umr_batch_fuzz_cli_sources
  ${PROJECT_SOURCE_DIR}/cli/batch.cpp
  ${PROJECT_SOURCE_DIR}/cli/line_reader.cpp
  ${PROJECT_SOURCE_DIR}/cli/separator_rule.cpp
  ${PROJECT_SOURCE_DIR}/cli/streamed_value.cpp
  ${PROJECT_SOURCE_DIR}/cli/terminal_text.cpp
  ${PROJECT_SOURCE_DIR}/cli/visible_text.cpp)

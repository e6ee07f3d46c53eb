// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode: lines CODE<TAB>TEXT in, one result line out for each.
#pragma once

#include <cstdio>

#include "terminal_text.h"

namespace umrechnen {

// Reads `input` (a file descriptor) to its end. For each line writes exactly
// one line to `output`: what umr::Rechne returns, so an empty line after a
// failure. The engine's error messages, and a diagnostic for a line that is
// no CODE<TAB>TEXT with CODE 0 to 15, go to `errors`, one line each. A last
// line without a line end counts. Returns the exit status: 0 when every line
// converted.
int RunBatch(int input, std::FILE* output, std::FILE* errors, const TerminalText& terminal);

}  // namespace umrechnen

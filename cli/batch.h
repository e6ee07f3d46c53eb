// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode: lines CODE<TAB>TEXT, or values of one pair, in; one result
// line out for each.
#pragma once

#include <cstdio>
#include <optional>

#include "conversion.h"
#include "terminal_text.h"

namespace umrechnen {

// Reads `input` (a file descriptor) to its end. For each line writes exactly
// one line to `output`: the converted number, or an empty line after a
// failure. A line is CODE<TAB>TEXT, CODE 0 to 15 naming the formula; given
// `pair_code`, a line is TEXT alone, converted with that formula. The
// failure messages (quoting the text visibly, see VisibleText), and a
// diagnostic for a line that is no CODE<TAB>TEXT, go to `errors`, one line
// each, after "umrechnen: Zeile N: ". Lines end with LF or CR LF; a UTF-8
// byte-order mark at the start is skipped; a last line without a line end
// counts. A read error is reported here, with its reason (IoErrorMessage).
// The first failed write or flush of `output` ends the run; it shows only in
// `output`'s error indicator and, for stdout, in StdoutWriteError(), for the
// caller to report once. Returns the exit status: 0 when every line
// converted.
int RunBatch(int input, std::FILE* output, std::FILE* errors, const TerminalText& terminal,
             std::optional<umr::ConversionCode> pair_code = std::nullopt);

}  // namespace umrechnen

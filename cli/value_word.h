// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a unit may stand, whether a word is a value instead.
#pragma once

#include <string_view>

namespace umrechnen {

// Whether `word` (Windows-1252) is a value: the engine's reader, with the
// current decimal separator, takes it as a number or as the start of one
// ("-", "1E"), or it starts as numbers do, with a digit after blanks and a
// sign ("1,5" where the separator is the full stop, "1E99999"). No unit is
// written so; such a value gets its own message when it does not convert.
// Every other word there names a unit, or is a usage error.
bool IsValueWord(std::string_view word);

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string_view>

#include "arithmetic_mode.h"
#include "decimal_separator.h"
#include "number_scanner.h"
#include "number_text.h"
#include "scanned_to_double.h"

namespace umr {

bool IsNumberCharacter(char c) {
  return NumberScanner::TakesWhateverTheSeparator(c);
}

std::optional<double> ParseNumber(std::string_view text) {
  // Taken before the engine's mode is set: the first use may ask the desktop,
  // whose code must run in the caller's own mode.
  NumberScanner scanner(DecimalSeparator());
  ArithmeticModeScope mode;
  scanner.Feed(mode, text);
  const std::optional<ScannedNumber> scanned = scanner.Result();
  if (!scanned) return std::nullopt;
  return ScannedToDouble(mode, *scanned);
}

}  // namespace umr

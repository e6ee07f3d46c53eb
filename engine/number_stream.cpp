// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_stream.h"

#include <optional>
#include <string_view>

#include "arithmetic_mode.h"
#include "decimal_separator.h"
#include "number_scanner.h"
#include "scanned_to_double.h"

namespace umr {

// Taken before any mode is set: the first use may ask the desktop, whose
// code must run in the caller's own mode.
NumberStream::NumberStream() : scanner_(DecimalSeparator()) {}

void NumberStream::Feed(std::string_view piece) {
  if (scanner_.Failed()) return;  // nothing more is read: no mode to hold
  ArithmeticModeScope mode;
  scanner_.Feed(mode, piece);
}

std::optional<double> NumberStream::Finish() const {
  const std::optional<ScannedNumber> scanned = scanner_.Result();
  if (!scanned) return std::nullopt;
  ArithmeticModeScope mode;
  return ScannedToDouble(mode, *scanned);
}

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last step of reading a number, after its grammar (number_scanner.h):
// what ParseNumber (a whole text) and NumberStream (a text in pieces) give.
// Inline: passed out of line, the extended mantissa goes through memory,
// which costs a one-shot reading about a tenth of its time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "arithmetic_mode.h"
#include "extended.h"
#include "number_scanner.h"
#include "scale_by_power_of_ten.h"

namespace umr {

// Any shift this far down gives zero; fraction counts beyond it need no exact
// bookkeeping (and so cannot overflow on huge texts).
inline constexpr std::int64_t kFractionCountCap = 1 << 20;

// The scanned number's value rounded to a double; nullopt when the mantissa
// or the scaled value has overflowed the extended range, or the double
// range. Any fraction_digits >= 0 is taken.
inline std::optional<double> ScannedToDouble(const ArithmeticModeScope& mode,
                                             const ScannedNumber& number) {
  // An overflow of the accumulator fails even when the scaling would then
  // bring every value down to zero.
  if (!mode(number.mantissa).IsFinite()) return std::nullopt;

  const std::int64_t fraction_digits = std::min(number.fraction_digits, kFractionCountCap);
  const int p = number.exponent - static_cast<int>(fraction_digits);
  ExtendedInMode value = ScaleByPowerOfTen(mode, number.mantissa, p);
  if (number.negative) value = -value;
  if (!value.IsFinite()) return std::nullopt;

  // Rounding the extended value (not the exact decimal) to a double; from
  // 2^1024 - 2^970 on that gives an infinity, which is a failure.
  const double result = value.RoundToDouble();
  if (result - result != 0) return std::nullopt;
  return result;
}

}  // namespace umr

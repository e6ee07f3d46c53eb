// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last steps of reading a number, shared by ParseNumber (a whole text)
// and NumberStream (a text in pieces), so that both give the same bits.
#pragma once

#include <cstdint>
#include <optional>

#include "arithmetic_mode.h"
#include "extended.h"

namespace umr {

// Exponent digits are consumed only while the exponent is below this bound,
// so it never exceeds 499 * 10 + 9.
inline constexpr int kExponentStop = 500;

// The accumulated digits `mantissa` scaled by 10^(exponent -
// fraction_digits), negated when `negative`, rounded to a double; nullopt
// when the mantissa or the scaled value has overflowed the extended range,
// or the double range. Any fraction_digits >= 0 is taken.
std::optional<double> NumberFromParts(const ArithmeticModeScope& mode, Extended mantissa,
                                      bool negative, int exponent, std::int64_t fraction_digits);

}  // namespace umr

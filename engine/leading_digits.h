// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of writing a number: its 18 leading decimal digits S and
// decimal exponent E, with |v| ~ 0.d1d2...d18 * 10^E and 10^17 <= S < 10^18.
#pragma once

#include <cstdint>

namespace umr {

struct LeadingDigits {
  std::uint64_t digits;  // S
  int exponent;          // E
};

// Contract: v is finite and not zero; its sign is ignored.
LeadingDigits EighteenLeadingDigits(double v);

// round(round(s / 10) to Extended, to an integer), ties to even, done in
// integers. For s < 2^63 the quotient is below 2^60 and keeps at least four
// fraction bits in a 64-bit significand: a tenth other than .5 rounds to a
// fraction still on its side of one half, and .5 is exact. So the two
// roundings equal one rounding of s / 10, half to even.
constexpr std::uint64_t DivideByTenHalfEven(std::uint64_t s) {
  const std::uint64_t q = s / 10;
  const std::uint64_t r = s % 10;
  return (r > 5 || (r == 5 && (q & 1) != 0)) ? q + 1 : q;
}

}  // namespace umr

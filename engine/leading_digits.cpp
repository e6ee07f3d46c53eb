// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "leading_digits.h"

#include <bit>
#include <cstdint>

#include "arithmetic_mode.h"
#include "extended.h"
#include "scale_by_power_of_ten.h"

namespace umr {
namespace {

constexpr std::uint64_t kPow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t kPow10_18 = 1'000'000'000'000'000'000;
constexpr int kDigits = 18;

// floor(log2 |v|) of a finite, non-zero double, from its bits.
int BinaryExponent(std::uint64_t magnitude_bits) {
  const int biased = static_cast<int>(magnitude_bits >> 52);
  if (biased != 0) return biased - 1023;
  // A denormal: its highest set bit counts 2^-1074 per unit.
  return (63 - std::countl_zero(magnitude_bits)) - 1074;
}

// floor(e2 * 19728 / 65536) + 1, rounding toward minus infinity, which is
// what an arithmetic right shift does. 19728 / 65536 = 0.301025390625 lies
// just below log10(2), so the estimate is never too low by more than one.
int EstimateDecimalExponent(int e2) {
  return ((e2 * 19728) >> 16) + 1;
}

}  // namespace

LeadingDigits EighteenLeadingDigits(double v) {
  ArithmeticModeScope mode;
  const std::uint64_t magnitude_bits = std::bit_cast<std::uint64_t>(v) & ~(std::uint64_t{1} << 63);
  const Extended a = Extended::FromDouble(std::bit_cast<double>(magnitude_bits));
  int e = EstimateDecimalExponent(BinaryExponent(magnitude_bits));
  for (;;) {
    // S < 2.03 * 10^18 < 2^63 even when the estimate is one too low.
    auto s = static_cast<std::uint64_t>(ScaleByPowerOfTen(mode, a, kDigits - e).RoundToInt64());
    if (s >= kPow10_18) {
      s = DivideByTenHalfEven(s);
      ++e;
    }
    if (s >= kPow10_17) return {s, e};
    // The estimate was one too high (some magnitudes below 10^-205 only).
    --e;
  }
}

}  // namespace umr

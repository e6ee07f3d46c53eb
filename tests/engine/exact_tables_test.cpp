// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The power-of-ten tables and the formula constants must be the extended
// values nearest to the exact numbers; checked here in exact integer
// arithmetic, independent of any floating-point unit.
#include <gtest/gtest.h>

#include <cstdint>

#include "bignum.h"
#include "conversion_constants.h"
#include "power_of_ten.h"

namespace umr {
namespace {

using test::BigNum;

constexpr int kBias = 16383;

// The 64-bit significand and biased exponent of n rounded to nearest, ties
// to even.
struct Rounded {
  std::uint64_t significand;
  int biased_exponent;
};

Rounded RoundToExtended(const BigNum& n) {
  const int length = n.BitLength();
  const int low = length - 64;
  if (low <= 0) {
    return {n.Bits64(0) << -low, kBias + length - 1};
  }
  std::uint64_t significand = n.Bits64(low);
  const bool half = n.Bit(low - 1);
  const bool sticky = n.AnyBitBelow(low - 1);
  int exponent = kBias + length - 1;
  if (half && (sticky || (significand & 1))) {
    if (++significand == 0) {  // carried into a new binade
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return {significand, exponent};
}

void ExpectNearestPowerOfTen(const Extended& entry, unsigned power) {
  const Rounded expected = RoundToExtended(BigNum::PowerOfTen(power));
  EXPECT_EQ(entry.Significand(), expected.significand) << "10^" << power;
  EXPECT_EQ(entry.SignExponent(), expected.biased_exponent) << "10^" << power;
}

TEST(PowerOfTenTables, EveryEntryIsTheNearestExtendedValue) {
  for (unsigned i = 0; i < power_of_ten::kLow.size(); ++i) {
    ExpectNearestPowerOfTen(power_of_ten::kLow[i], i);
  }
  for (unsigned i = 0; i < power_of_ten::kMiddle.size(); ++i) {
    ExpectNearestPowerOfTen(power_of_ten::kMiddle[i], 32 * (i + 1));
  }
  for (unsigned i = 0; i < power_of_ten::kHigh.size(); ++i) {
    ExpectNearestPowerOfTen(power_of_ten::kHigh[i], 512 * (i + 1));
  }
}

// For c = m / 10^k and v = s * 2^q (q < 0) the entry is nearest when
// |v - c| < 2^q / 2, that is |2 s 10^k - m 2^(1 - q)| < 10^k. No decimal
// fraction here is a dyadic tie.
void ExpectNearestDecimal(const Extended& v, std::uint64_t m, unsigned k) {
  const int q = (v.SignExponent() & 0x7FFF) - kBias - 63;
  ASSERT_LT(q, 0);
  ASSERT_NE(v.Significand() >> 63, 0u) << "not normalised";
  BigNum scaled_v(v.Significand());
  scaled_v.ShiftLeft(1);
  for (unsigned i = 0; i < k; ++i) scaled_v.MultiplyBy(10);
  BigNum scaled_c(m);
  scaled_c.ShiftLeft(static_cast<unsigned>(1 - q));
  EXPECT_LT(BigNum::CompareDistance(scaled_v, scaled_c, BigNum::PowerOfTen(k)), 0)
      << m << "e-" << k;
}

TEST(FormulaConstants, AreTheNearestExtendedValues) {
  using namespace constants;
  ExpectNearestDecimal(kMetresPerInch, 254, 4);
  ExpectNearestDecimal(kKelvinOffset, 27316, 2);
  ExpectNearestDecimal(kDmRateForward, 786, 3);
  ExpectNearestDecimal(kDmRateBack, 806, 3);
  ExpectNearestDecimal(kLireRateForward, 775, 6);
  ExpectNearestDecimal(kLireRateBack, 835, 6);
  ExpectNearestDecimal(kEuroRate, 15486, 4);
  ExpectNearestDecimal(kDollarRateForward, 162, 2);
  ExpectNearestDecimal(kDollarRateBack, 169, 2);
}

TEST(FormulaConstants, SmallIntegersAreExact) {
  using namespace constants;
  const std::pair<Extended, std::uint64_t> cases[] = {
      {kFive, 5}, {kEight, 8}, {kNine, 9}, {kThirtyTwo, 32}};
  for (const auto& [value, n] : cases) {
    const Rounded expected = RoundToExtended(BigNum(n));
    EXPECT_EQ(value.Significand(), expected.significand) << n;
    EXPECT_EQ(value.SignExponent(), expected.biased_exponent) << n;
  }
}

}  // namespace
}  // namespace umr

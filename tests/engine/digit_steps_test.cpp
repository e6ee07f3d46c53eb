// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer shortcuts of reading and writing against the Extended
// operations they stand for, bit for bit, where their exactness arguments
// are tight: accumulators crossing 2^64 and quotients ending in a half.
// (The 18 leading digits are checked against the plain transcription in
// cross_check_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "arithmetic_mode.h"
#include "extended.h"
#include "leading_digits.h"
#include "mantissa_accumulator.h"

namespace umr {
namespace {

TEST(DivideByTenHalfEven, EqualsTheExtendedQuotientRoundedToAnInteger) {
  std::mt19937_64 rng(10);
  const ArithmeticModeScope mode;
  const Extended ten = Extended::FromUint64(10);
  for (int i = 0; i < 200'000; ++i) {
    // The range S can take before the division, with every last digit and
    // plenty of exact halves (last digit 5).
    std::uint64_t s = 1'000'000'000'000'000'000 + rng() % 1'100'000'000'000'000'000;
    if (i % 2 == 0) s = s - s % 10 + 5;
    const auto want =
        static_cast<std::uint64_t>((mode(Extended::FromUint64(s)) / ten).RoundToInt64());
    ASSERT_EQ(DivideByTenHalfEven(s), want) << s;
  }
}

TEST(MantissaAccumulator, EqualsDigitByDigitExtendedArithmetic) {
  std::mt19937_64 rng(64);
  const ArithmeticModeScope mode;
  const Extended ten = Extended::FromUint64(10);
  for (int i = 0; i < 50'000; ++i) {
    // Long enough to cross 2^64 (20 digits) in every way, including the
    // prefixes of 2^64 itself where only the last addition overflows.
    std::string digits = (i % 3 == 0) ? "1844674407370955161" : "";
    const int extra = 1 + static_cast<int>(rng() % 30);
    for (int k = 0; k < extra; ++k) digits += static_cast<char>('0' + rng() % 10);
    MantissaAccumulator fast;
    Extended plain;
    for (const char c : digits) {
      const auto digit = static_cast<unsigned>(c - '0');
      fast.Push(mode, digit);
      plain = mode(plain) * ten + Extended::FromUint64(digit);
      ASSERT_EQ(fast.Value().Significand(), plain.Significand()) << digits;
      ASSERT_EQ(fast.Value().SignExponent(), plain.SignExponent()) << digits;
    }
  }
}

}  // namespace
}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

using test::FromBits;
using test::SeparatorScope;

struct WriteCase {
  std::uint64_t bits;
  std::string text;
};

void ExpectWrites(const WriteCase& c) {
  const NumberText got = FormatNumber(FromBits(c.bits));
  EXPECT_EQ(got.View(), c.text) << std::hex << "bits " << c.bits;
  EXPECT_LE(got.View().size(), NumberText::kCapacity);
}

TEST(FormatNumber, FixedAndScientificLayout) {
  SeparatorScope full_stop('.');
  const WriteCase cases[] = {
      {0x0000000000000000, "0"},
      {0x8000000000000000, "0"},
      {0x4059000000000000, "100"},
      {0xC044000000000000, "-40"},
      {0x3FE0000000000000, "0.5"},
      {0x4042C00000000000, "37.5"},
      {0x3FD3333333333334, "0.3"},                // the double nearest to 0.1 + 0.2
      {0x3FE5555555555555, "0.666666666666667"},  // 2/3
      {0x42D6BCC41E900000, "100000000000000"},    // 10^14
      {0x430C6BF52633FFF8, "999999999999999"},
      {0x430C6BF52633FFFC, "1E15"},  // 999999999999999.5
      {0x430C6BF526340000, "1E15"},
      {0x442043561A882930, "1.5E20"},
      {0x3F1A36E2EB1C432D, "0.0001"},
      {0x3F202E4B6CE5DC68, "0.00012345"},
      {0x3EE4F8B588E368F1, "1E-5"},
      {0x3F1A36E2EB1C432C, "0.0001"},  // the double just below 0.0001
      {0x3F1A36E2EB1C4325, "9.99999999999999E-5"},
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

TEST(FormatNumber, ExtremesOfTheDoubleRange) {
  SeparatorScope full_stop('.');
  const WriteCase cases[] = {
      {0x7FEFFFFFFFFFFFFF, "1.79769313486232E308"},
      {0xFFEFFFFFFFFFFFFF, "-1.79769313486232E308"},
      {0x0000000000000001, "4.94065645841247E-324"},
      {0x0010000000000000, "2.2250738585072E-308"},
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

// Rounding to 15 digits looks at the 16th of 18 computed digits only, half
// up, so it can differ from the correctly rounded 15-digit value.
TEST(FormatNumber, RoundsHalfUpOnTheEighteenDigits) {
  SeparatorScope full_stop('.');
  const WriteCase cases[] = {
      {0xC0715C9DD19BA8CD, "-277.788529975934"},  // digits 277788529975933500
      {0x42F68EC2185B1D08, "396838360691153"},    // 396838360691152.5
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

// For these magnitudes the first exponent estimate is one too high.
TEST(FormatNumber, CorrectsAnEstimateThatIsOneTooHigh) {
  SeparatorScope full_stop('.');
  const WriteCase cases[] = {
      {0x0920000000000000, "9.9241610332961E-265"},  // 2^-877
      {0x09200AAA1DF116BF, "9.95E-265"},
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

TEST(FormatNumber, LongestTexts) {
  SeparatorScope full_stop('.');
  const WriteCase cases[] = {
      {0xBF39CD34019CD344, "-0.000393700787401575"},   // 21 characters
      {0x81FA5DA917B0459D, "-3.93700787401575E-299"},  // 22 characters
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

TEST(FormatNumber, WritesTheCurrentSeparator) {
  SeparatorScope comma(',');
  const WriteCase cases[] = {
      {0x4042C00000000000, "37,5"},
      {0x442043561A882930, "1,5E20"},
      {0x3F202E4B6CE5DC68, "0,00012345"},
  };
  for (const WriteCase& c : cases) ExpectWrites(c);
}

// Exact by the arithmetic, not by comparison: integers below 2^53 read
// exactly, and integers below 10^15 scale by an exact power of ten into an
// exact 18-digit integer, so they are written digit for digit.
TEST(FormatNumber, IntegersAreReadAndWrittenExactly) {
  std::mt19937_64 rng(15);
  SeparatorScope full_stop('.');
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t n = rng() % 1'000'000'000'000'000;
    const std::string digits = std::to_string(n);
    EXPECT_EQ(FormatNumber(static_cast<double>(n)).View(), digits);
    const std::uint64_t m = rng() >> 11;  // below 2^53
    const std::optional<double> read = ParseNumber("-" + std::to_string(m));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, -static_cast<double>(m));
  }
}

}  // namespace
}  // namespace umr

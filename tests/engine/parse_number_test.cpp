// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

using test::FromBits;
using test::SeparatorScope;
using test::ToBits;

constexpr std::optional<std::uint64_t> kFails = std::nullopt;

struct ReadCase {
  std::string text;
  std::optional<std::uint64_t> bits;  // expected double, or failure
};

void ExpectReads(const ReadCase& c) {
  const std::optional<double> got = ParseNumber(c.text);
  if (!c.bits) {
    EXPECT_FALSE(got.has_value()) << "'" << c.text << "' read as " << *got;
    return;
  }
  ASSERT_TRUE(got.has_value()) << "'" << c.text << "' failed";
  EXPECT_EQ(ToBits(*got), *c.bits) << std::hex << "'" << c.text << "'";
}

TEST(ParseNumber, SyntaxWithFullStop) {
  SeparatorScope full_stop('.');
  const ReadCase cases[] = {
      {"", kFails},
      {"   ", kFails},
      {"-", kFails},
      {"+", kFails},
      {"e5", kFails},
      {"E", kFails},
      {".", 0x0000000000000000},
      {"-.", 0x8000000000000000},
      {"5.", 0x4014000000000000},
      {".5", 0x3FE0000000000000},
      {"+5", 0x4014000000000000},
      {"007", 0x401C000000000000},
      {" 12 ", 0x4028000000000000},
      {"\t12", kFails},
      {"12\t", kFails},
      {"1e", 0x3FF0000000000000},
      {"1e+", 0x3FF0000000000000},
      {"1E-", 0x3FF0000000000000},
      {"1E+2", 0x4059000000000000},
      {"1e00000000001", 0x4024000000000000},
      {"1 2", kFails},
      {"- 5", kFails},
      {"1 e5", kFails},
      {"1e 5", kFails},
      {"1e5e5", kFails},
      {"1.5.2", kFails},
      {"--5", kFails},
      {"+-5", kFails},
      {"0x10", kFails},
      {"INF", kFails},
      {"NAN", kFails},
      {"1,5", kFails},
      {"37.5", 0x4042C00000000000},
      {"-40", 0xC044000000000000},
      {"1.5e3", 0x4097700000000000},
  };
  for (const ReadCase& c : cases) ExpectReads(c);
}

TEST(ParseNumber, SyntaxWithComma) {
  SeparatorScope comma(',');
  const ReadCase cases[] = {
      {"1,5", 0x3FF8000000000000},   {"1.5", kFails},
      {"1,000", 0x3FF0000000000000}, {",5", 0x3FE0000000000000},
      {"-,", 0x8000000000000000},
  };
  for (const ReadCase& c : cases) ExpectReads(c);
}

TEST(ParseNumber, RangeLimits) {
  SeparatorScope full_stop('.');
  const ReadCase cases[] = {
      {"1e308", 0x7FE1CCF385EBC8A0},  // the double nearest to 10^308
      {"1e309", kFails},              // beyond the double range
      {"1e500", kFails},
      {"1e4999", kFails},  // beyond the extended range
      {"1e5000", kFails},  // the exponent stops at 500: the last 0 is left over
      {"0e4999", 0x0000000000000000},
      {"1e-400", 0x0000000000000000},
      {"1e-4999", 0x0000000000000000},
      {"-1e-400", 0x8000000000000000},
      {"1e-320", 0x00000000000007E8},  // denormal 2024 * 2^-1074
      {"1.79769313486232E308", kFails},
      {"1.7976931348623157E308", 0x7FEFFFFFFFFFFFFF},
      {"4.94065645841247E-324", 0x0000000000000001},
  };
  for (const ReadCase& c : cases) ExpectReads(c);
}

// The extended quotient 8644241360985 / 10^11 lies exactly halfway between
// two doubles; the second rounding picks the even one, one unit above the
// double nearest to the decimal value.
TEST(ParseNumber, DoubleRoundingOfTheExtendedValue) {
  SeparatorScope full_stop('.');
  ExpectReads({"86.44241360985", 0x40559C50812C671C});
}

TEST(ParseNumber, LongMantissasKeepRoundingThroughTheAccumulator) {
  SeparatorScope full_stop('.');
  const ReadCase cases[] = {
      // 2^64 - 1 is the last exact accumulator value, 2^64 the first rounded.
      {"18446744073709551615", 0x43F0000000000000},
      {"18446744073709551616", 0x43F0000000000000},
      {"0.000000000000000000000000000000000000000001", 0x37364CFDA3281E39},
      {std::string(400, '9'), kFails},  // 10^400 - 1 is beyond the doubles
      {std::string(4931, '9') + "e-4931", 0x3FF0000000000000},
      {std::string(4933, '9') + "e-4933", kFails},  // the accumulator overflows
      {"1." + std::string(4000, '0'), 0x3FF0000000000000},
      // Trailing zeros still enter the accumulator: 10^6000 overflows it.
      {"1." + std::string(6000, '0'), kFails},
      {"0." + std::string(6000, '0') + "1", 0x0000000000000000},
  };
  for (const ReadCase& c : cases) ExpectReads(c);
}

TEST(ParseNumber, AnySeparatorByteIsHonoured) {
  SeparatorScope odd('\xB7');  // a middle dot, one byte in Windows-1252
  ExpectReads(
      {"2\xB7"
       "5",
       0x4004000000000000});
  ExpectReads({"2.5", kFails});
}

// The bytes that are part of numbers whatever the separator are exactly
// those the reader takes in some place of a number: before a digit (blank,
// sign), between two (digit, exponent letter) or after one (blank). No other
// byte but the separator is taken anywhere.
TEST(IsNumberCharacter, NamesWhatTheReaderTakesWhateverTheSeparator) {
  constexpr std::string_view kNumberCharacters = "0123456789+-Ee ";
  for (const char separator : {'.', ','}) {
    SeparatorScope scope(separator);
    for (int byte = 0; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      const std::string s(1, c);
      const bool expected = kNumberCharacters.find(c) != std::string_view::npos;
      EXPECT_EQ(IsNumberCharacter(c), expected) << byte;
      if (c == separator) continue;
      const bool taken = ParseNumber(s + "1").has_value() ||
                         ParseNumber("1" + s + "1").has_value() || ParseNumber("1" + s).has_value();
      EXPECT_EQ(taken, expected) << byte << " with the separator " << separator;
    }
  }
}

}  // namespace
}  // namespace umr

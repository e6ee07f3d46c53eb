// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Randomized cross-checks: the engine against the plain transcription in
// reference_engine, which computes in long double: built only where that is
// the x87 format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "conversion.h"
#include "front_end_bridge.h"
#include "leading_digits.h"
#include "number_text.h"
#include "reference_engine.h"
#include "test_support.h"

namespace umr {
namespace {

using test::FromBits;
using test::SeparatorScope;
using test::ToBits;

constexpr int kDoubles = 300'000;
constexpr int kTexts = 300'000;

// Doubles from all of the finite range, plus the places where rounding
// decisions sit: near powers of ten, 15-digit halfway values, denormals.
double RandomDouble(std::mt19937_64& rng) {
  switch (rng() % 4) {
    case 0: {  // any finite bit pattern
      std::uint64_t bits;
      do bits = rng();
      while (((bits >> 52) & 0x7FF) == 0x7FF);
      return FromBits(bits);
    }
    case 1:  // a neighbour of a power of ten
      return std::nextafter(std::pow(10.0, static_cast<int>(rng() % 617) - 308),
                            (rng() & 1) ? HUGE_VAL : 0.0) *
             ((rng() & 1) ? -1 : 1);
    case 2: {  // d.dddddddddddddd5 * 10^e: the 16th digit is a five
      const double mantissa = static_cast<double>(rng() % 1'000'000'000'000'000) * 10 + 5;
      return mantissa * std::pow(10.0, static_cast<int>(rng() % 40) - 30);
    }
    default:  // denormals and the smallest normals
      return FromBits(rng() % (std::uint64_t{1} << 53));
  }
}

std::string RandomText(std::mt19937_64& rng, char separator) {
  static constexpr char kJunk[] = " +-eE.,x\t0123456789";
  std::string text;
  const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  const auto digits = [&](int most) {
    for (int n = static_cast<int>(rng() % static_cast<unsigned>(most + 1)); n > 0; --n) {
      text += static_cast<char>('0' + rng() % 10);
    }
  };
  if (chance(10)) text += ' ';
  if (chance(30)) text += (rng() & 1) ? '-' : '+';
  digits(chance(5) ? 40 : 18);
  if (chance(60)) {
    text += separator;
    digits(chance(5) ? 40 : 18);
  }
  if (chance(40)) {
    text += (rng() & 1) ? 'e' : 'E';
    if (chance(60)) text += (rng() & 1) ? '-' : '+';
    text += std::to_string(rng() % (chance(10) ? 6000 : 330));
  }
  if (chance(10)) text += ' ';
  if (chance(5)) text.insert(rng() % (text.size() + 1), 1, kJunk[rng() % (sizeof kJunk - 1)]);
  return text;
}

TEST(CrossCheck, WritingMatchesThePlainTranscription) {
  std::mt19937_64 rng(20261215);
  SeparatorScope full_stop('.');
  for (int i = 0; i < kDoubles; ++i) {
    const double v = RandomDouble(rng);
    ASSERT_EQ(FormatNumber(v).View(), reference::Format(v, '.')) << std::hex << ToBits(v);
  }
}

TEST(CrossCheck, ReadingMatchesThePlainTranscription) {
  std::mt19937_64 rng(4932);
  for (const char separator : {'.', ','}) {
    SeparatorScope scope(separator);
    for (int i = 0; i < kTexts / 2; ++i) {
      const std::string text = RandomText(rng, separator);
      const std::optional<double> got = ParseNumber(text);
      const std::optional<double> want = reference::Parse(text, separator);
      ASSERT_EQ(got.has_value(), want.has_value()) << "'" << text << "'";
      if (got) {
        ASSERT_EQ(ToBits(*got), ToBits(*want)) << "'" << text << "'";
      }
    }
  }
}

TEST(CrossCheck, ConversionsMatchThePlainTranscription) {
  std::mt19937_64 rng(8 * 5);
  SeparatorScope full_stop('.');
  const ErrorReporter ignore = [](std::string_view) {};
  for (int i = 0; i < kTexts / 3; ++i) {
    const std::string text = RandomText(rng, '.');
    const auto code = static_cast<ConversionCode>(rng() % 16);
    const std::optional<double> want = reference::Convert(text, code, '.');
    const std::string expected = want ? reference::Format(*want, '.') : "";
    ASSERT_EQ(RechneOrReport(Cp1252FrontEnd(), text, code, ignore), expected)
        << "'" << text << "' code " << int{code};
  }
}

// All 18 digits, not only the 15 that are shown: a slip in the last digits
// rarely reaches the text.
TEST(EighteenLeadingDigits, MatchThePlainTranscription) {
  std::mt19937_64 rng(18);
  for (int i = 0; i < 300'000; ++i) {
    std::uint64_t bits;
    do bits = rng() >> (rng() % 2 == 0 ? 0 : 11);
    while (((bits >> 52) & 0x7FF) == 0x7FF || bits == 0);
    const double v = test::FromBits(bits);
    const LeadingDigits got = EighteenLeadingDigits(v);
    const auto [digits, exponent] = reference::LeadingDigits(v);
    ASSERT_EQ(got.digits, digits) << std::hex << bits;
    ASSERT_EQ(got.exponent, exponent) << std::hex << bits;
  }
}

}  // namespace
}  // namespace umr

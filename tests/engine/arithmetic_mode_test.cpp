// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "conversion.h"
#include "decimal_separator.h"
#include "extended.h"
#include "front_end_bridge.h"
#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

// Clears pending flags first, as any library unmasking exceptions must.
void LoadControlWord(std::uint16_t word) {
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

// Puts a foreign control word in place for one test, as a library loaded
// into the process might, and the default back afterwards.
class ForeignControlWord {
 public:
  explicit ForeignControlWord(std::uint16_t word) : saved_(CurrentControlWord()) {
    LoadControlWord(word);
  }
  ~ForeignControlWord() { LoadControlWord(saved_); }

 private:
  std::uint16_t saved_;
};

// Whatever mode the caller left behind (53-bit precision, rounding up or
// toward zero, overflow unmasked so that it would trap), the engine computes
// in its own and gives the caller's mode back: Rechne, and reading and
// writing called on their own.
TEST(ArithmeticMode, HoldsWhateverTheProcessHasSet) {
  test::SeparatorScope full_stop('.');
  const std::uint16_t foreign_words[] = {
      0x027F,  // 53-bit precision
      0x0B7F,  // round up
      0x0F7F,  // round toward zero
      0x0377,  // overflow exception unmasked
      0x0360,  // every exception unmasked
  };
  const auto rechne = [](std::string_view text, ConversionCode code) {
    return RechneOrReport(Cp1252FrontEnd(), text, code, [](std::string_view) {});
  };
  for (const std::uint16_t word : foreign_words) {
    ForeignControlWord foreign(word);
    EXPECT_EQ(rechne("1", 0), "39.3700787401575") << std::hex << word;
    EXPECT_EQ(rechne("273.16", 7), "2.50077736296817E-14") << std::hex << word;
    EXPECT_EQ(rechne("100", 8), "127.226463104326") << std::hex << word;
    // Conversions whose last digit moves when their own steps round in the
    // caller's mode: with 53-bit precision or rounding toward zero, and
    // with rounding up.
    EXPECT_EQ(rechne("90.4", 5), "32.4444444444445") << std::hex << word;
    EXPECT_EQ(rechne("5", 8), "6.36132315521628") << std::hex << word;
    EXPECT_TRUE(rechne("1e4999", 0).empty());  // overflow, never a trap
    EXPECT_TRUE(rechne("1e308", 12).empty());
    // A tie between two doubles after the extended quotient, and 18 digits
    // whose 16th decides: both move with the precision or the rounding.
    const std::optional<double> read = ParseNumber("86.44241360985");
    ASSERT_TRUE(read) << std::hex << word;
    EXPECT_EQ(test::ToBits(*read), 0x40559C50812C671Cu) << std::hex << word;
    EXPECT_EQ(FormatNumber(test::FromBits(0xC0715C9DD19BA8CD)).View(), "-277.788529975934")
        << std::hex << word;
    EXPECT_EQ(CurrentControlWord(), word);
    // The caller's own x87 work goes on without a trap from the engine's flags.
    volatile long double x = 1.0L;
    EXPECT_EQ(static_cast<double>(x * 3.0L), 3.0);
  }
}

// The exact constructors give the same bits whatever the control word. The
// x87 rounds every addition and multiplication to the word's precision, so
// they must not compute: the compiler's own conversion of an integer from
// 2^63 up, for one, adds 2^64 to a signed load.
TEST(ArithmeticMode, ExactConstructorsHoldInAnyMode) {
  struct Expected {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
  };
  const struct {
    std::uint64_t n;
    Expected bits;
  } integers[] = {
      {0, {0x0000, 0}},
      {1, {0x3FFF, 0x8000000000000000}},
      {0x7FFFFFFFFFFFFFFF, {0x403D, 0xFFFFFFFFFFFFFFFE}},
      {0x8000000000000001, {0x403E, 0x8000000000000001}},
      {0xFFFFFFFFFFFFFFFF, {0x403E, 0xFFFFFFFFFFFFFFFF}},
  };
  const Expected fields[] = {
      {0x4002, 0xA000000000000001},  // 10 + 2^-60
      {0xC002, 0xA000000000000001},  // -(10 + 2^-60)
      {0x7FFE, 0xFFFFFFFFFFFFFFFF},  // the largest finite value
      {0x0001, 0x8000000000000001},  // just above the smallest normal
  };
  const struct {
    std::uint64_t double_bits;
    Expected bits;
  } doubles[] = {
      {0x3FB999999999999A, {0x3FFB, 0xCCCCCCCCCCCCD000}},  // 0.1
      {0xFFEFFFFFFFFFFFFF, {0xC3FE, 0xFFFFFFFFFFFFF800}},  // the lowest double
  };
  const std::uint16_t foreign_words[] = {
      0x027F,  // 53-bit precision
      0x007F,  // 24-bit precision
      0x0B7F,  // round up
      0x077F,  // round down
      0x0F7F,  // round toward zero
  };
  for (const std::uint16_t word : foreign_words) {
    ForeignControlWord foreign(word);
    for (const auto& c : integers) {
      // volatile: the conversion happens here, not in the compiler.
      const volatile std::uint64_t n = c.n;
      const Extended x = Extended::FromUint64(n);
      EXPECT_EQ(x.SignExponent(), c.bits.sign_exponent) << std::hex << word << " " << c.n;
      EXPECT_EQ(x.Significand(), c.bits.significand) << std::hex << word << " " << c.n;
    }
    for (const Expected& f : fields) {
      const volatile std::uint16_t sign_exponent = f.sign_exponent;
      const volatile std::uint64_t significand = f.significand;
      const Extended x = Extended::FromBits(sign_exponent, significand);
      EXPECT_EQ(x.SignExponent(), f.sign_exponent) << std::hex << word << " " << f.significand;
      EXPECT_EQ(x.Significand(), f.significand) << std::hex << word << " " << f.sign_exponent;
    }
    for (const auto& c : doubles) {
      const volatile double d = test::FromBits(c.double_bits);
      const Extended x = Extended::FromDouble(d);
      EXPECT_EQ(x.SignExponent(), c.bits.sign_exponent) << std::hex << word << " " << c.double_bits;
      EXPECT_EQ(x.Significand(), c.bits.significand) << std::hex << word << " " << c.double_bits;
    }
  }
}

std::uint16_t word_seen_by_desktop = 0;
std::string DesktopNotingTheWord() {
  word_seen_by_desktop = CurrentControlWord();
  return {};
}

// The first reading or writing may ask the desktop for its separator: the
// desktop's code (GIO, D-Bus) is outside code and runs in the caller's mode.
TEST(ArithmeticMode, TheDesktopIsAskedInTheCallersMode) {
  test::SeparatorScope restore('.');
  const ErrorReporter ignore = [](std::string_view) {};
  const struct {
    const char* name;
    std::function<void()> first_use;
  } cases[] = {
      {"RechneOrReport", [&] { RechneOrReport(Cp1252FrontEnd(), "1", 0, ignore); }},
      {"ParseNumber", [] { ParseNumber("1"); }},
      {"FormatNumber", [] { FormatNumber(1.5); }},
  };
  for (const auto& c : cases) {
    ForeignControlWord foreign(0x027F);
    RefreshDecimalSeparatorOnFirstUse(&DesktopNotingTheWord);
    word_seen_by_desktop = 0;
    c.first_use();
    EXPECT_EQ(word_seen_by_desktop, 0x027F) << c.name;
  }
}

TEST(ArithmeticMode, StartUpSetsTheEngineWord) {
  ForeignControlWord foreign(0x0B72);
  SetEngineArithmeticMode();
  EXPECT_EQ(CurrentControlWord(), kEngineControlWord);
}

}  // namespace
}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "arithmetic_mode.h"
#include "conversion.h"
#include "decimal_separator.h"
#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

// Clears pending flags first, as any library unmasking exceptions must.
void LoadControlWord(std::uint16_t word) { asm volatile("fnclex\n\tfldcw %0" : : "m"(word)); }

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
  const ErrorReporter count = [](std::string_view) {};
  for (const std::uint16_t word : foreign_words) {
    ForeignControlWord foreign(word);
    EXPECT_EQ(Rechne("1", 0, count).View(), "39.3700787401575") << std::hex << word;
    EXPECT_EQ(Rechne("273.16", 7, count).View(), "2.50077736296817E-14") << std::hex << word;
    EXPECT_EQ(Rechne("100", 8, count).View(), "127.226463104326") << std::hex << word;
    EXPECT_TRUE(Rechne("1e4999", 0, count).Empty());  // overflow, never a trap
    EXPECT_TRUE(Rechne("1e308", 12, count).Empty());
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
      {"Rechne", [&] { Rechne("1", 0, ignore); }},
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

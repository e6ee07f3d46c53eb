// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NumberStream gives what ParseNumber gives for the whole text, bit for bit
// and failure for failure, however the text is cut into pieces.
#include "number_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

using test::SeparatorScope;
using test::ToBits;

std::optional<double> Streamed(std::string_view text, const std::vector<std::size_t>& cuts) {
  NumberStream stream;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    stream.Feed(text.substr(from, cut - from));
    from = cut;
  }
  stream.Feed(text.substr(from));
  return stream.Finish();
}

void ExpectSameAsParseNumber(const std::string& text, const std::vector<std::size_t>& cuts) {
  const std::optional<double> whole = ParseNumber(text);
  const std::optional<double> streamed = Streamed(text, cuts);
  ASSERT_EQ(streamed.has_value(), whole.has_value())
      << "'" << text << "' cut at " << testing::PrintToString(cuts);
  if (whole) {
    EXPECT_EQ(ToBits(*streamed), ToBits(*whole))
        << "'" << text << "' cut at " << testing::PrintToString(cuts);
  }
}

// Every syntax rule of reading, the edges of the exponent's stop, of the
// extended and the double range, and texts of more digits than 2^64 holds.
const char* const kTexts[] = {
    "",
    "   ",
    "-",
    "+",
    "e5",
    "E",
    ".",
    "-.",
    "5.",
    ".5",
    "+5",
    "007",
    " 12 ",
    "\t12",
    "12\t",
    "1e",
    "1e+",
    "1E-",
    "1E+2",
    "1e00000000001",
    "1 2",
    "- 5",
    "1 e5",
    "1e 5",
    "1e5e5",
    "1.5.2",
    "--5",
    "+-5",
    "0x10",
    "INF",
    "NAN",
    "1,5",
    "1e308",
    "1e309",
    "1e500",
    "1e4999",
    "1e5000",
    "1e499 ",
    "1e4990",
    "0e4999",
    "1e-400",
    "1e-4999",
    "-1e-400",
    "1e-320",
    "1.79769313486232E308",
    "86.44241360985",
    "37.5",
    "-277.7885299759335",
    "123456789012345678901234567890",
    "18446744073709551615",
    "18446744073709551616",
    "184467440737095516159",
    "0.000000000000000000000000000000000000000000000001234567890123456789",
    "99999999999999999999999999999999999999e-30",
    "   -0.0001e-3   ",
    "1x",
    "1\x81",
};

TEST(NumberStream, GivesWhatParseNumberGivesAtEveryCut) {
  SeparatorScope full_stop('.');
  for (const char* text : kTexts) {
    const std::string s(text);
    ExpectSameAsParseNumber(s, {});
    for (std::size_t cut = 0; cut <= s.size(); ++cut) ExpectSameAsParseNumber(s, {cut});
    std::vector<std::size_t> every_byte;
    for (std::size_t cut = 1; cut < s.size(); ++cut) every_byte.push_back(cut);
    ExpectSameAsParseNumber(s, every_byte);
  }
}

TEST(NumberStream, ReadsWithTheCurrentSeparator) {
  SeparatorScope comma(',');
  for (const char* text : {"1,5", "1.5", "1,000", ",5e3", "-,", "1,5,"}) {
    for (std::size_t cut = 0; cut <= std::string_view(text).size(); ++cut)
      ExpectSameAsParseNumber(text, {cut});
  }
}

// Texts far longer than any block of input: more digits than the extended
// range holds, a fraction longer than the count ParseNumber keeps exactly,
// blanks around a number.
TEST(NumberStream, LongTextsInBlocks) {
  SeparatorScope full_stop('.');
  const std::vector<std::string> texts = {
      std::string(6000, '9'),
      "0." + std::string((1 << 20) + 5, '0') + "1",
      std::string(100000, '0') + "1e2",
      std::string(70000, ' ') + "-12.5" + std::string(70000, ' '),
      "1" + std::string(5000, '0') + "e-4990",
      "1." + std::string(300, '3') + "e-200x",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 4093; cut < text.size(); cut += 4093) cuts.push_back(cut);
    ExpectSameAsParseNumber(text, cuts);
  }
}

TEST(NumberStream, FailedOnceNoNumberCanFollow) {
  SeparatorScope full_stop('.');
  NumberStream stream;
  stream.Feed("12");
  EXPECT_FALSE(stream.Failed());
  stream.Feed(std::string(1, '\0'));
  EXPECT_TRUE(stream.Failed());
  stream.Feed("3");
  EXPECT_FALSE(stream.Finish().has_value());
}

}  // namespace
}  // namespace umr

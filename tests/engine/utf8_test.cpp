// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder every text crossing goes through: a sequence has one reading
// everywhere, and anything that is not well-formed UTF-8 is no character.
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace umr {
namespace {

TEST(DecodeUtf8, ReadsEachWellFormedLengthAtItsBounds) {
  const struct {
    std::string text;
    std::size_t length;
    char32_t code_point;
  } cases[] = {
      {std::string(1, '\0'), 1, 0x00},
      {"\x7F"
       "5",
       1, 0x7F},  // only the first character
      {"\xC2\x80", 2, 0x80},
      {"\xDF\xBF", 2, 0x7FF},
      {"\xE0\xA0\x80", 3, 0x800},
      {"\xED\x9F\xBF", 3, 0xD7FF},  // just below the surrogates
      {"\xEE\x80\x80", 3, 0xE000},  // just above them
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\xF0\x90\x80\x80", 4, 0x10000},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
  };
  for (const auto& c : cases) {
    char32_t code_point = 0xFFFFFFFF;
    EXPECT_EQ(DecodeUtf8(c.text, code_point), c.length) << c.text;
    EXPECT_EQ(code_point, c.code_point) << c.text;
  }
}

TEST(DecodeUtf8, RejectsEverySequenceThatIsNotWellFormed) {
  const std::string cases[] = {
      "",
      "\x80",              // a continuation byte first
      "\xC0\xB1",          // overlong '1', two bytes
      "\xC1\xBF",          // overlong U+007F
      "\xE0\x80\xB1",      // overlong '1', three bytes
      "\xE0\x9F\xBF",      // overlong U+07FF
      "\xF0\x8F\xBF\xBF",  // overlong U+FFFF
      "\xED\xA0\x80",      // U+D800, a surrogate
      "\xED\xBF\xBF",      // U+DFFF
      "\xF4\x90\x80\x80",  // U+110000
      "\xF5\x80\x80\x80",  // a lead byte beyond U+10FFFF
      "\xFF",
      "\xC3",      // cut off
      "\xE2\x82",  // cut off
      "\xC3"
      "1",  // a continuation byte missing
      "\xE2\x82"
      "1",
  };
  for (const std::string& text : cases) {
    char32_t code_point;
    EXPECT_EQ(DecodeUtf8(text, code_point), 0u) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace umr

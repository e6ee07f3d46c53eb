// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1252.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion.h"
#include "front_end_bridge.h"
#include "test_support.h"

namespace umr {
namespace {

struct EncodingCase {
  std::string utf8;
  std::string cp1252;
};

TEST(Cp1252, MapsEveryRepresentableCharacterToItsByte) {
  const EncodingCase cases[] = {
      {"12.5", "12.5"},
      {"\xC2\xB0"
       "C",
       "\xB0"
       "C"},                                 // degree sign
      {"W\xC3\xA4hrungen", "W\xE4hrungen"},  // ä
      {"Schlie\xC3\x9F"
       "en",
       "Schlie\xDF"
       "en"},                    // ß
      {"\xE2\x82\xAC", "\x80"},  // euro sign
      {"\xC5\xB8", "\x9F"},      // Ÿ
  };
  for (const EncodingCase& c : cases) {
    EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Utf8FromCp1252(c.cp1252), c.utf8) << c.utf8;
  }
}

// Characters outside Windows-1252, unassigned code points and broken UTF-8
// become 0x81, one for each character or each byte that is not UTF-8, and
// never turn into something that reads as a number; the message quotes the
// bytes the engine was given.
TEST(Cp1252, ForeignCharactersBecome0x81AndNeverParse) {
  const EncodingCase cases[] = {
      {"1\xD9\xAB"
       "5",
       "1\x81"
       "5"},                             // Arabic decimal separator
      {"\xD9\xA1\xD9\xA2", "\x81\x81"},  // Arabic-Indic digits one and two
      {"12\xE2\x80\xAF", "12\x81"},      // narrow no-break space
      {"\xF0\x9F\x98\x80"
       "3",
       "\x81"
       "3"},                             // an emoji
      {"1\xC2\x81", "1\x81"},            // U+0081, unassigned in Windows-1252
      {"7\xFF", "7\x81"},                // not UTF-8 at all
      {"5\xC3", "5\x81"},                // a truncated sequence
      {"\xE0\x80\xB1", "\x81\x81\x81"},  // an overlong '1': three stray bytes
      {"\xC3"
       "1\xA9",
       "\x81"
       "1\x81"},                                     // two stray bytes that together would be 'é'
      {"\xC3\xA9\xE2\x9C\x93\xFF", "\xE9\x81\x81"},  // é, a check mark, a stray byte
  };
  for (const char separator : {'.', ','}) {
    test::SeparatorScope scope(separator);
    for (const EncodingCase& c : cases) {
      EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.cp1252) << c.utf8;
      std::string message;
      const std::string result =
          RechneOrReport(Cp1252FrontEnd(), c.cp1252, 0, [&](std::string_view m) { message = m; });
      EXPECT_TRUE(result.empty()) << c.utf8;
      EXPECT_EQ(message, "Wert \"" + c.cp1252 + "\" kann nicht umgewandelt werden!") << c.utf8;
    }
  }
}

TEST(Cp1252, CodePointLookup) {
  EXPECT_EQ(Cp1252FromCodePoint(U','), ',');
  EXPECT_EQ(Cp1252FromCodePoint(U'\u00B7'), '\xB7');
  EXPECT_EQ(Cp1252FromCodePoint(U'\u2019'), '\x92');
  EXPECT_FALSE(Cp1252FromCodePoint(U'\u066B').has_value());
  EXPECT_FALSE(Cp1252FromCodePoint(U'\u0081').has_value());
  EXPECT_FALSE(Cp1252FromCodePoint(U'\u0100').has_value());
}

}  // namespace
}  // namespace umr

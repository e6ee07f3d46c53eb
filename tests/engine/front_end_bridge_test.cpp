// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RechneText, the one way from a front end's text to Rechne and back: the
// text crosses to Windows-1252 and the result and the message come back in
// the front end's characters, with ASCII passed on as it is.
#include "front_end_bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1252.h"
#include "test_support.h"

namespace umr {
namespace {

constexpr ConversionCode kCelsiusToKelvin = 6;

// A front end that marks what went through which of its crossings.
class MarkingFrontEnd final : public FrontEndText {
 public:
  std::string ToEngine(std::string_view text) const override {
    ++to_engine_calls;
    return Cp1252FromUtf8(text);
  }
  std::string FromEngine(std::string_view cp1252) const override {
    return "<" + Utf8FromCp1252(cp1252) + ">";
  }
  std::string Quoted(std::string_view text) const override { return "[" + std::string(text) + "]"; }

  mutable int to_engine_calls = 0;
};

TEST(RechneText, TakesEachCrossingOfTheFrontEndExactlyWhereTextIsNotAscii) {
  const struct {
    char separator;
    std::string text;
    bool converted;
    std::string outcome;
    int to_engine_calls;
  } cases[] = {
      {'.', "1.5", true, "274.66", 0},
      {'.', "0", true, "273.16", 0},  // the program's Kelvin offset
      {'.', "1,5", false, "Wert \"[1,5]\" kann nicht umgewandelt werden!", 0},
      {'.', "", false, "Wert \"[]\" kann nicht umgewandelt werden!", 0},
      // U+00B7 as the separator: the result is no ASCII and comes back.
      {'\xB7',
       "1\xC2\xB7"
       "5",
       true,
       "<274\xC2\xB7"
       "66>",
       1},
      {'\xB7', "1.5", false, "Wert \"[1.5]\" kann nicht umgewandelt werden!", 0},
      // A character Windows-1252 lacks never reads as part of a number, and
      // the message quotes the text as the front end gave it.
      {'.',
       "1\xD9\xAB"
       "5",
       false,
       "Wert \"[1\xD9\xAB"
       "5]\" kann nicht umgewandelt werden!",
       1},
      {'.',
       "\xC2\xB0"
       "5",
       false,
       "Wert \"[\xC2\xB0"
       "5]\" kann nicht umgewandelt werden!",
       1},
  };
  for (const auto& c : cases) {
    test::SeparatorScope scope(c.separator);
    const MarkingFrontEnd front_end;
    const RechneOutcome outcome = RechneText(front_end, c.text, kCelsiusToKelvin);
    EXPECT_EQ(outcome.Converted(), c.converted) << c.text;
    EXPECT_EQ(outcome.Text(), c.outcome) << c.text;
    EXPECT_EQ(front_end.to_engine_calls, c.to_engine_calls) << c.text;
  }
}

// The window's front end, metres to inches: the result in UTF-8, and the
// message quoting exactly what was typed, also where it is no UTF-8.
TEST(RechneText, Utf8FrontEndGivesTheResultOrQuotesTheTextAsTyped) {
  const struct {
    std::string separators;
    std::string text;
    std::string result;  // empty: not converted
  } cases[] = {
      {".", "37.5", "1476.37795275591"},
      {",", "37.5", ""},
      {".", "1E5", "3937007.87401575"},
      {",", "1E5", "3937007,87401575"},
      {".,", "-0", "0"},
      {".,", "abc", ""},
      {".,",
       "1\xD9\xAB"
       "5",
       ""},  // Arabic decimal separator
      {".,",
       "\xF0\x9F\x98\x80"
       "3",
       ""},                        // an emoji
      {".,", "\xC3\xA9\xFF", ""},  // é and a byte that is not UTF-8
      {".,", "1e4933", ""},        // beyond the extended range
  };
  for (const auto& c : cases) {
    for (const char separator : c.separators) {
      test::SeparatorScope scope(separator);
      const RechneOutcome outcome = RechneText(Utf8FrontEnd(), c.text, 0);
      EXPECT_EQ(outcome.Converted(), !c.result.empty()) << c.text << " " << separator;
      EXPECT_EQ(outcome.Text(), c.result.empty()
                                    ? "Wert \"" + c.text + "\" kann nicht umgewandelt werden!"
                                    : c.result)
          << c.text << " " << separator;
    }
  }
}

}  // namespace
}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RechneText, the one way from a front end's text to Rechne and back: the
// text crosses to Windows-1252 and the result and the message come back in
// the front end's characters, with ASCII passed on as it is.
#include <gtest/gtest.h>

#include <string>

#include "cp1252.h"
#include "cp1252_round_trip.h"
#include "front_end_bridge.h"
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
  std::string FromEngine(std::string_view cp1252) const override { return "<" + Utf8FromCp1252(cp1252) + ">"; }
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
      {'\xB7', "1\xC2\xB7" "5", true, "<274\xC2\xB7" "66>", 1},
      {'\xB7', "1.5", false, "Wert \"[1.5]\" kann nicht umgewandelt werden!", 0},
      // A character Windows-1252 lacks never reads as part of a number, and
      // the message quotes the text as the front end gave it.
      {'.', "1\xD9\xAB" "5", false, "Wert \"[1\xD9\xAB" "5]\" kann nicht umgewandelt werden!", 1},
      {'.', "\xC2\xB0" "5", false, "Wert \"[\xC2\xB0" "5]\" kann nicht umgewandelt werden!", 1},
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

// The window's front end: the message gives back exactly what was typed,
// as the engine's message with the text restored would.
TEST(RechneText, Utf8FrontEndAgreesWithRechneAndItsQuotedMessage) {
  const std::string inputs[] = {"37.5", "1E5", "-0", "abc", "1\xD9\xAB" "5", "\xF0\x9F\x98\x80" "3",
                                "\xC3\xA9\xFF", "1e4933"};
  for (const char separator : {'.', ','}) {
    test::SeparatorScope scope(separator);
    for (const std::string& utf8 : inputs) {
      const Cp1252Text text = Cp1252Text::FromUtf8(utf8);
      std::string message;
      const std::string expected =
          RechneOrReport(Cp1252FrontEnd(), text.Bytes(), 0, [&](std::string_view m) { message = text.ToUtf8(m); });
      const RechneOutcome outcome = RechneText(Utf8FrontEnd(), utf8, 0);
      EXPECT_EQ(outcome.Converted(), !expected.empty()) << utf8;
      EXPECT_EQ(outcome.Text(), expected.empty() ? message : Utf8FromCp1252(expected)) << utf8;
    }
  }
}

}  // namespace
}  // namespace umr

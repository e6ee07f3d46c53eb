// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "front_end_bridge.h"
#include "test_support.h"

namespace umr {
namespace {

using test::SeparatorScope;

// Records what the window's conversion hands its reporter.
struct RecordingReporter {
  // Each message is copied into a string of its own, so it can still be checked after the call
  // that reported it.
  std::vector<std::string> messages;
  // The returned reporter holds a pointer to this object, which must therefore stay alive and in
  // place as long as the reporter is used.
  ErrorReporter AsReporter() {
    return [this](std::string_view m) { messages.emplace_back(m); };
  }
};

struct ConversionCase {
  std::string input;
  ConversionCode code;
  std::string result;
};

// Results are compared as text, down to the last digit, so the leftovers of rounding belong to the
// expectation. 37.5 with code 0 gives 1476.37795275591, already cut to 15 digits, and feeding that
// text to code 1 gives 37.5000000000001 rather than 37.5.
TEST(Rechne, WorkedConversions) {
  SeparatorScope full_stop('.');
  const ConversionCase cases[] = {
      {"1", 0, "39.3700787401575"},
      {"37.5", 0, "1476.37795275591"},
      {"1476.37795275591", 1, "37.5000000000001"},
      {"1", 2, "0.625"},
      {"1", 3, "1.6"},
      {"37.5", 4, "99.5"},
      {"1", 4, "33.8"},
      {"33.8", 5, "0.999999999999998"},
      {"0", 5, "-17.7777777777778"},
      {"-40", 4, "-40"},
      {"-40", 5, "-40"},
      {"0", 6, "273.16"},
      // A double read from the text and the extended 273.16 do not cancel.
      {"273.16", 7, "2.50077736296817E-14"},
      {"274.16", 7, "1.00000000000003"},
      {"100", 8, "127.226463104326"},
      {"127.226463104326", 9, "102.544529262087"},
      {"100", 10, "64.5744543458608"},
      {"64.5744543458608", 11, "100"},
      {"1", 12, "1290.32258064516"},
      {"1e300", 12, "1.29032258064516E303"},
      {"1000000", 13, "835"},
      {"100", 14, "61.7283950617284"},
      {"61.7283950617284", 15, "104.320987654321"},
      {"1e-400", 0, "0"},  // underflow is no failure
      {"0.0001", 1, "2.54E-6"},
  };
  for (const ConversionCase& c : cases) {
    // A fresh recorder for each case ties a stray message to the input that caused it.
    RecordingReporter reporter;
    EXPECT_EQ(RechneOrReport(Cp1252FrontEnd(), c.input, c.code, reporter.AsReporter()), c.result)
        << c.input << " with code " << int{c.code};
    EXPECT_TRUE(reporter.messages.empty()) << c.input;
  }
}

// Sends the text from code 10 back through code 11 and expects the very text it started from. The
// starts must therefore be spelled as the engine writes them. Not every pair would pass: in the
// table above, 100 goes through codes 8 and 9 to 102.544529262087.
TEST(Rechne, EuroRoundTripsGiveTheStartBack) {
  SeparatorScope full_stop('.');
  RecordingReporter reporter;
  for (const std::string start : {"1", "100", "37.5", "0", "-40", "0.001", "1000"}) {
    const std::string francs = RechneOrReport(Cp1252FrontEnd(), start, 10, reporter.AsReporter());
    EXPECT_EQ(RechneOrReport(Cp1252FrontEnd(), francs, 11, reporter.AsReporter()), start);
  }
  // One recorder serves all the round trips, so this covers both directions of each of them.
  EXPECT_TRUE(reporter.messages.empty());
}

// The result column stays empty here and is not read; the loop itself demands an empty result and
// one message for each input.
TEST(Rechne, FailuresReportOnceAndReturnNothing) {
  SeparatorScope full_stop('.');
  const ConversionCase cases[] = {
      {"1e308", 12, ""},  // valid text, result beyond the double range
      {"1e307", 0, ""},   {"", 3, ""},       {"abc", 0, ""}, {"12x", 4, ""},
      {"  12 x ", 4, ""}, {"1e4999", 6, ""}, {"5", 16, ""},  // no such formula
  };
  for (const ConversionCase& c : cases) {
    RecordingReporter reporter;
    EXPECT_TRUE(RechneOrReport(Cp1252FrontEnd(), c.input, c.code, reporter.AsReporter()).empty())
        << c.input;
    // Must be an ASSERT, because the next line reads messages[0], which does not exist if nothing
    // was reported.
    ASSERT_EQ(reporter.messages.size(), 1u) << c.input;
    // The input is quoted unchanged, with the outer spaces of "  12 x " kept and an empty input
    // shown as two quotation marks side by side.
    EXPECT_EQ(reporter.messages[0], "Wert \"" + c.input + "\" kann nicht umgewandelt werden!");
  }
}

TEST(Rechne, ReadsAndWritesWithTheCurrentSeparator) {
  RecordingReporter reporter;
  {
    // The separator governs both directions: "1,5" is read with a comma and the answer is written
    // with one. The inner block ends this scope before the next one sets the full stop.
    SeparatorScope comma(',');
    EXPECT_EQ(RechneOrReport(Cp1252FrontEnd(), "1,5", 10, reporter.AsReporter()),
              "0,968616815187912");
    EXPECT_EQ(RechneOrReport(Cp1252FrontEnd(), "37,5", 4, reporter.AsReporter()), "99,5");
  }
  {
    SeparatorScope full_stop('.');
    EXPECT_EQ(RechneOrReport(Cp1252FrontEnd(), "37.5", 4, reporter.AsReporter()), "99.5");
    // The comma that was valid in the block above is now refused instead of being skipped or taken
    // as a separator.
    EXPECT_TRUE(RechneOrReport(Cp1252FrontEnd(), "37,5", 4, reporter.AsReporter()).empty());
  }
  // The one message comes from "37,5" under the full stop; the other three calls must stay silent.
  EXPECT_EQ(reporter.messages.size(), 1u);
}

// The whole table, row by row in radio order; the texts in Windows-1252
// (0xB0 is the degree sign).
TEST(PairTable, EveryRowAsTheWindowShowsIt) {
  const struct {
    std::string_view caption;
    std::string_view left_unit;
    std::string_view right_unit;
    int forward;
    int back;
  } rows[] = {
      {"Meter - Inches", "m", "Inch", 0, 1},
      {"Kilometer - Meilen", "km", "M", 2, 3},
      {"Celsius - Fahrenheit",
       "\xB0"
       "C",
       "\xB0"
       "F",
       4, 5},
      {"Celsius - Kelvin",
       "\xB0"
       "C",
       "K", 6, 7},
      {"SFr - Euro", "SFr", "Euro", 10, 11},
      {"SFr - Dollar", "SFr", "$", 14, 15},
      {"SFr - DM", "SFr", "DM", 8, 9},
      {"SFr - Lire", "SFr", "Lire", 12, 13},
  };
  // Stops the test on a different row count, since the loop below indexes PairTable by the length
  // of rows.
  ASSERT_EQ(PairTable.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(PairTable[i].caption, rows[i].caption) << "row " << i;
    EXPECT_EQ(PairTable[i].left_unit, rows[i].left_unit) << "row " << i;
    EXPECT_EQ(PairTable[i].right_unit, rows[i].right_unit) << "row " << i;
    EXPECT_EQ(PairTable[i].forward, rows[i].forward) << "row " << i;
    EXPECT_EQ(PairTable[i].back, rows[i].back) << "row " << i;
  }

  // Every code 0..15 belongs to exactly one pair; forward even, back next.
  std::set<int> codes;
  // A set drops duplicates, so a code used by two pairs would leave fewer than 16 entries.
  for (const ConversionPair& pair : PairTable) {
    EXPECT_EQ(pair.forward % 2, 0) << pair.caption;
    EXPECT_EQ(pair.back, pair.forward + 1) << pair.caption;
    codes.insert(pair.forward);
    codes.insert(pair.back);
  }
  EXPECT_EQ(codes.size(), 16u);
  // Together with the 16 distinct entries, a largest code of 15 rules out a gap: leaving out 9,
  // say, would need some code outside 0..15.
  EXPECT_EQ(*codes.rbegin(), 15);
}

}  // namespace
}  // namespace umr

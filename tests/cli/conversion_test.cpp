// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One conversion from the command line: which pair, which direction, which
// value, and what the user sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pairs_reference.h"
#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

void ExpectConverts(const std::vector<std::string>& args, const std::string& result) {
  const Outcome run = RunUmrechnen(args);
  EXPECT_EQ(run.out, result + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(Conversion, EveryPairBothWaysByNumberAndByCaption) {
  for (const PairReference& pair : kPairs) {
    for (const std::string& name : {std::to_string(pair.number), std::string(pair.caption)}) {
      SCOPED_TRACE(name);
      ExpectConverts({name, pair.forward_value}, pair.forward_result);
      ExpectConverts({"--back", name, pair.back_value}, pair.back_result);
    }
  }
}

TEST(Conversion, ValuesStartingWithMinusAndOptionsAnywhere) {
  struct Case {
    std::vector<std::string> args;
    const char* result;
  };
  const Case cases[] = {
      {{"fahrenheit", "-40"}, "-40"},
      {{"--back", "fahrenheit", "-40"}, "-40"},
      {{"fahrenheit", "-.5"}, "31.1"},  // '-' and a non-digit is no option either
      {{"--", "fahrenheit", "-40"}, "-40"},
      {{"fahrenheit", "--", "-40"}, "-40"},
      {{"--back", "--", "celsius-kelvin", "-273.16"}, "-546.32"},
      {{"fahrenheit", "212", "--back"}, "100"},
      {{"-b", "fahrenheit", "212"}, "100"},
      {{"fahrenheit", " 1E2"}, "212"},  // the engine's own reading, blanks and all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ExpectConverts(c.args, c.result);
  }
}

TEST(PairNames, AWordOrUnitNamingOnePairSelectsIt) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {
      {"fahrenheit", 3}, {"FAHRENHEIT", 3}, {"kelvin", 4},      {"K", 4},
      {"meilen", 2},     {"km", 2},         {"Kilometer", 2},   {"inches", 1},
      {"Inch", 1},       {"meter", 1},      {"euro", 5},        {"dollar", 6},
      {"$", 6},          {"dm", 7},         {"lire", 8},        {"°F", 3},
      {"°f", 3},         {"celsius-kelvin", 4}, {"CelsiusKelvin", 4},
      {" Celsius  -  Fahrenheit ", 3},
      {"Celsius – Fahrenheit", 3},  // en dash
      {"SFR - DOLLAR", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairReference& pair = Pair(c.number);
    ExpectConverts({c.name, pair.forward_value}, pair.forward_result);
  }
}

// Whether some line of `text` shows the pair: its number first, then its
// caption.
bool ListsPair(const std::string& text, const PairReference& pair) {
  const std::string number = std::to_string(pair.number);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, number.size() + 1, number + " ") == 0 &&
        line.find(pair.caption) != std::string::npos) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

TEST(PairNames, AmbiguousOrUnknownNameIsUsageErrorListingTheCandidates) {
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    const char* name;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {"celsius", {3, 4}}, {"°C", {3, 4}}, {"sfr", {5, 6, 7, 8}}, {"m", {1, 2}},
      {"yard", all},       {"0", all},     {"9", all},            {"01", all},
      {"", all},           {"-", all},     {"fahrenheit✓", all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunUmrechnen({c.name, "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(std::string("\"") + c.name + "\""), std::string::npos) << run.err;
    for (const PairReference& pair : kPairs) {
      const bool candidate =
          std::find(c.candidates.begin(), c.candidates.end(), pair.number) != c.candidates.end();
      EXPECT_EQ(ListsPair(run.err, pair), candidate) << pair.caption << " in\n" << run.err;
    }
  }
}

TEST(ConversionFailure, EngineMessageQuotesTheValueByteForByte) {
  const char* const values[] = {
      "abc",
      "",
      "1✓",        // outside Windows-1252: must not read as "1"
      "١",         // an Arabic-Indic digit is no digit here
      "1€5",       // inside Windows-1252, still no number
      "1\xFF",     // not UTF-8 at all
      "1E400",     // beyond the double range
      "1,5",       // the full stop is the separator in C.UTF-8
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    const Outcome run = RunUmrechnen({"fahrenheit", value});
    EXPECT_EQ(run.err, std::string("Wert \"") + value + "\" kann nicht umgewandelt werden!\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
}  // namespace umrechnen::test

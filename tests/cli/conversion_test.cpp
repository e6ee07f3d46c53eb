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
      {{"3", "-40"}, "-40"},
      {{"--back", "3", "-40"}, "-40"},
      {{"3", "-.5"}, "31.1"},  // '-' and a non-digit is no option either
      {{"--", "3", "-40"}, "-40"},
      {{"3", "--", "-40"}, "-40"},
      {{"--back", "--", "celsius-kelvin", "-273.16"}, "-546.32"},
      {{"3", "212", "--back"}, "100"},
      {{"-b", "3", "212"}, "100"},
      {{"3", " 1E2"}, "212"},  // the engine's own reading, blanks and all
      {{"fahrenheit", "-40"}, "-40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ExpectConverts(c.args, c.result);
  }
}

TEST(PairNames, TheWholeCaptionInAnySpellingConvertsLeftToRight) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {
      {"celsius-kelvin", 4},       {"CelsiusKelvin", 4}, {" Celsius  -  Fahrenheit ", 3},
      {"Celsius – Fahrenheit", 3},  // en dash
      {"SFr — Euro", 5},            // em dash
      {"SFR - DOLLAR", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairReference& pair = Pair(c.number);
    ExpectConverts({c.name, pair.forward_value}, pair.forward_result);
    ExpectConverts({"--back", c.name, pair.back_value}, pair.back_result);
  }
}

// A pair's number loses the blanks around it as a unit word does; a hyphen
// stays, "-3" is no number of a pair.
TEST(PairNames, ANumberIsReadWithoutTheBlanksAroundIt) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {{"3 ", 3}, {" 3", 3}, {"\t8\t", 8}, {"\u00a01 ", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PairReference& pair = Pair(c.number);
    ExpectConverts({c.name, pair.forward_value}, pair.forward_result);
    ExpectConverts({"--back", c.name, pair.back_value}, pair.back_result);
  }
  const Outcome run = RunUmrechnen({"-3", "1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, UsageErrorText("unbekanntes Paar \"-3\"; --list zeigt die Paare"));
}

// A unit word names the unit of the value: the left unit of a pair converts
// forward, the right unit back.
TEST(UnitWords, OneWordNamesTheUnitOfTheValue) {
  enum Side { kLeft, kRight };
  struct Case {
    const char* word;
    int number;
    Side side;
  };
  const Case cases[] = {
      {"meter", 1, kLeft},
      {"inches", 1, kRight},
      {"Inch", 1, kRight},
      {"kilometer", 2, kLeft},
      {"km", 2, kLeft},
      {"meilen", 2, kRight},
      {"fahrenheit", 3, kRight},
      {"FAHRENHEIT", 3, kRight},
      {"°F", 3, kRight},
      {"°f", 3, kRight},
      {"kelvin", 4, kRight},
      {"K", 4, kRight},
      {"euro", 5, kRight},
      {"dollar", 6, kRight},
      {"$", 6, kRight},
      {"dm", 7, kRight},
      {"lire", 8, kRight},
      // "m" is a metre; miles are "M", "mi", "meile" and "meilen": where two
      // words differ only in case, the one typed exactly wins.
      {"m", 1, kLeft},
      {"M", 2, kRight},
      {"mi", 2, kRight},
      {"Mi", 2, kRight},
      {"meile", 2, kRight},
      {"Meilen", 2, kRight},
      // The words users type besides the table's: the German word for
      // inches, the currency codes and the euro sign, the degree symbols
      // and the ordinal sign for the degree sign.
      {"Zoll", 1, kRight},
      {"zoll", 1, kRight},
      {"EUR", 5, kRight},
      {"eur", 5, kRight},
      {"€", 5, kRight},
      {"USD", 6, kRight},
      {"DEM", 7, kRight},
      {"ITL", 8, kRight},
      {"℉", 3, kRight},
      {"ºF", 3, kRight},
      {"ºf", 3, kRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const PairReference& pair = Pair(c.number);
    if (c.side == kLeft) {
      ExpectConverts({c.word, pair.forward_value}, pair.forward_result);
    } else {
      ExpectConverts({c.word, pair.back_value}, pair.back_result);
    }
  }
  ExpectConverts({"kelvin", "300"}, "26.84");
  ExpectConverts({"euro", "1"}, "1.5486");
}

TEST(UnitWords, TwoWordsNameBothEnds) {
  struct Case {
    std::vector<std::string> args;
    const char* result;
  };
  const Case cases[] = {
      {{"celsius", "kelvin", "100"}, "373.16"},
      {{"celsius", "in", "kelvin", "100"}, "373.16"},
      {{"Celsius", "nach", "Kelvin", "100"}, "373.16"},
      {{"kelvin", "celsius", "373.16"}, "100"},
      {{"K", "in", "°C", "373.16"}, "100"},
      {{"celsius", "fahrenheit", "100"}, "212"},
      {{"°F", "°C", "212"}, "100"},
      {{"sfr", "euro", "1.5486"}, "1"},
      {{"euro", "sfr", "10"}, "15.486"},
      {{"sfr", "lire", "0.775"}, "1000"},
      {{"m", "inch", "2.54"}, "100"},
      {{"inch", "meter", "100"}, "2.54"},
      {{"km", "meilen", "8"}, "5"},
      {{"km", "M", "8"}, "5"},
      {{"km", "in", "mi", "8"}, "5"},
      {{"km", "nach", "Meile", "8"}, "5"},
      {{"M", "km", "5"}, "8"},
      {{"m", "in", "inch", "2.54"}, "100"},
      {{"CHF", "EUR", "1.5486"}, "1"},
      {{"chf", "in", "USD", "162"}, "100"},
      {{"€", "CHF", "10"}, "15.486"},
      {{"DEM", "nach", "sfr", "100"}, "80.6"},
      {{"ITL", "CHF", "1000"}, "0.835"},
      {{"CHF", "€", "1.5486"}, "1"},
      {{"Zoll", "in", "m", "100"}, "2.54"},
      {{"m", "zoll", "2.54"}, "100"},
      {{"℃", "℉", "100"}, "212"},
      {{"℃", "in", "K", "100"}, "373.16"},
      {{"ºC", "K", "0"}, "273.16"},
      {{"kelvin", "ºc", "373.16"}, "100"},
      {{"°F", "℃", "212"}, "100"},
      {{"ºF", "°C", "212"}, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ExpectConverts(c.args, c.result);
  }
}

TEST(UnitWords, UnitsOfNoPairAreAUsageError) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"celsius", "euro", "1"},
                                             {"kelvin", "kelvin", "1"},
                                             {"celsius", "in", "1"},
                                             {"celsius", "nach", "yard", "1"},
                                             {"euro", "dollar", "1"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const Outcome run = RunUmrechnen(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("umrechnen: ", 0), 0u) << run.err;
  }
  // Metres and kilometres share no pair, whatever the case of "M" says.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"km", "m", "5"}, "kein Paar rechnet von \"km\" in \"m\" um; --list zeigt die Paare"},
      {{"km", "in", "m", "5"}, "kein Paar rechnet von \"km\" in \"m\" um; --list zeigt die Paare"},
      {{"m", "km", "1"}, "kein Paar rechnet von \"m\" in \"km\" um; --list zeigt die Paare"},
      // Where a second unit may stand, a word that is no number is one: no
      // inches are printed in metres before "cm" is refused.
      {{"inch", "cm", "10"}, "unbekannte Einheit \"cm\"; --list zeigt die Paare"},
      {{"km", "mm", "1"}, "unbekannte Einheit \"mm\"; --list zeigt die Paare"},
      {{"fahrenheit", "abc"}, "unbekannte Einheit \"abc\"; --list zeigt die Paare"},
      {{"fahrenheit", "١"}, "unbekannte Einheit \"١\"; --list zeigt die Paare"},
      {{"km", "in", "mm", "1"}, "unbekannte Einheit \"mm\"; --list zeigt die Paare"},
      {{"km", "in", "5"}, "nach \"in\" fehlt die Einheit"},
      {{"km", "nach", "-5"}, "nach \"nach\" fehlt die Einheit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = RunUmrechnen(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, UsageErrorText(c.message));
  }
}

// Several values convert in order, one result line each; a failure is told
// on stderr and sets the status, the other values still convert.
TEST(Conversion, SeveralValuesInOrder) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
    const char* err;
    int status;
  };
  const Case cases[] = {
      {{"km", "1", "5"}, "0.625\n3.125\n", "", 0},
      {{"2", "1", "5", "-8"}, "0.625\n3.125\n-5\n", "", 0},
      {{"--back", "2", "5", "1"}, "8\n1.6\n", "", 0},
      {{"celsius", "in", "kelvin", "0", "100"}, "273.16\n373.16\n", "", 0},
      {{"km", "1", "x", "5"},
       "0.625\n3.125\n",
       "umrechnen: Wert \"x\" kann nicht umgewandelt werden!\n",
       1},
      {{"km", "--", "-1", "-5"}, "-0.625\n-3.125\n", "", 0},
      // A value where a unit may stand is a value, whether it converts or
      // not; after the units every word is a value.
      {{"km", "1e1", "+8", " .5", "-.5"}, "6.25\n5\n0.3125\n-0.3125\n", "", 0},
      {{"km", "1E400", "8"},
       "5\n",
       "umrechnen: Wert \"1E400\" kann nicht umgewandelt werden!\n",
       1},
      {{"km", "1E99999", "8"},
       "5\n",
       "umrechnen: Wert \"1E99999\" kann nicht umgewandelt werden!\n",
       1},
      {{"km", "1,5", "8"}, "5\n", "umrechnen: Wert \"1,5\" kann nicht umgewandelt werden!\n", 1},
      {{"km", "5km", "8"}, "5\n", "umrechnen: Wert \"5km\" kann nicht umgewandelt werden!\n", 1},
      {{"km", "-", "8"}, "5\n", "umrechnen: Wert \"-\" kann nicht umgewandelt werden!\n", 1},
      {{"km", "", "8"}, "5\n", "umrechnen: Wert \"\" kann nicht umgewandelt werden!\n", 1},
      {{"km", "8", "mm"}, "5\n", "umrechnen: Wert \"mm\" kann nicht umgewandelt werden!\n", 1},
      {{"1", "cm", "2.54"}, "100\n", "umrechnen: Wert \"cm\" kann nicht umgewandelt werden!\n", 1},
      {{"km", "in", "mi", "8", "mm"},
       "5\n",
       "umrechnen: Wert \"mm\" kann nicht umgewandelt werden!\n",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = RunUmrechnen(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// The first failed write ends the run, as in --batch: nothing is converted
// after it, so the failing last value is never told, and the write error is
// told once. With SIGPIPE ignored a reader that is gone shows only as a
// failed write. `timeout` is only a guard: its status 124 fails the case.
TEST(Conversion, StopsAtTheFirstFailedWrite) {
  struct Case {
    const char* what;
    const char* script;  // ends with umrechnen's exit status
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"the reader gone, SIGPIPE ignored",
       "trap '' PIPE\n"
       "timeout 60 \"$UMRECHNEN\" 3 $(seq 100000) abc | head -n 1\n"
       "exit ${PIPESTATUS[0]}",
       "33.8\n", "umrechnen: Schreibfehler: die Pipe ist geschlossen, niemand liest mehr\n"},
      {"a full disk", "timeout 60 \"$UMRECHNEN\" 3 1 2 abc >/dev/full", "",
       "umrechnen: Schreibfehler: kein Platz mehr auf dem Gerät\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome run = RunScript(c.script);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
  }
}

// Whether the message names the pair in its list of candidates: "(3 Celsius
// - Fahrenheit, 4 Celsius - Kelvin)", number and caption as --list shows them.
bool NamesPair(const std::string& text, const PairReference& pair) {
  const std::string named = std::to_string(pair.number) + " " + pair.caption;
  for (const char* before : {"(", ", "}) {
    for (const char* after : {",", ")"}) {
      if (text.find(before + named + after) != std::string::npos) return true;
    }
  }
  return false;
}

// A name of several pairs names those in its one line; a name of none
// names no pair and points to --list.
TEST(PairNames, AmbiguousOrUnknownNameIsUsageErrorNamingTheCandidates) {
  const std::vector<int> none;
  struct Case {
    const char* name;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {"celsius", {3, 4}}, {"°C", {3, 4}},        {"sfr", {5, 6, 7, 8}},
      {"yard", none},      {"CHF", {5, 6, 7, 8}}, {"℃", {3, 4}},
      {"ºC", {3, 4}},      {"EURO✓", none},       {"℃℃", none},
      {"0", none},         {"9", none},           {"01", none},
      {"", none},          {"-", none},           {"fahrenheit✓", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunUmrechnen({c.name, "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 2u) << run.err;
    EXPECT_NE(run.err.find(std::string("\"") + c.name + "\""), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("; --list zeigt die Paare\n") != std::string::npos, c.candidates.empty())
        << run.err;
    for (const PairReference& pair : kPairs) {
      const bool candidate =
          std::find(c.candidates.begin(), c.candidates.end(), pair.number) != c.candidates.end();
      EXPECT_EQ(NamesPair(run.err, pair), candidate) << pair.caption << " in\n" << run.err;
    }
  }
  EXPECT_EQ(RunUmrechnen({"CHF", "1"}).err,
            UsageErrorText("\"CHF\" gehört zu mehreren Paaren (5 SFr - Euro, 6 SFr - Dollar, 7 SFr "
                           "- DM, 8 SFr - Lire); die zweite Einheit oder die Nummer entscheidet"));
}

// Bytes that are no UTF-8 show escaped instead (the ControlCharacters tests).
TEST(ConversionFailure, EngineMessageQuotesTheValueByteForByte) {
  const char* const values[] = {
      "abc",   "",
      "1✓",     // outside Windows-1252: must not read as "1"
      "١",      // an Arabic-Indic digit is no digit here
      "1€5",    // inside Windows-1252, still no number
      "1E400",  // beyond the double range
      "1,5",    // the full stop is the separator in C.UTF-8
      "100℃",   // a unit symbol is read as a label in unit words only
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    const Outcome run = RunUmrechnen({"3", value});
    EXPECT_EQ(run.err,
              std::string("umrechnen: Wert \"") + value + "\" kann nicht umgewandelt werden!\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
}  // namespace umrechnen::test

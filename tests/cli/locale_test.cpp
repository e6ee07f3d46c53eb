// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the decimal separator comes from, and how texts cross between a
// terminal's character set and the engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

constexpr const char* kGermanUtf8 = "de_DE.UTF-8";
constexpr const char* kGermanLatin1 = "de_DE.ISO-8859-1";
// A cross build's C library may come without its conversion modules (the
// arm64 sysroot of Debian's cross compiler has none).
constexpr const char* kNoConversion = "the C library cannot convert here between UTF-8 and ";

// 1.5 SFr in Euro, written with the given separator (as the terminal shows it).
std::string EuroValue(const std::string& separator) { return "1" + separator + "5"; }
std::string EuroResult(const std::string& separator) { return "0" + separator + "968616815187912\n"; }

TEST(Separator, OptionSetsTheSeparatorForReadingAndWriting) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"--separator", ",", "euro", "1,5"}, "0,968616815187912\n"},
      {{"--separator=,", "--back", "euro", "10"}, "15,486\n"},
      {{"-s,", "fahrenheit", "-0,5"}, "31,1\n"},
      {{"--separator", "·", "euro", "1·5"}, "0·968616815187912\n"},  // U+00B7 is 0xB7 in Windows-1252
      {{"--separator", "€", "--back", "euro", "10"}, "15€486\n"},    // 0x80 there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = RunUmrechnen(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Separator, TheFullStopIsNoSeparatorOnceAnotherIsSet) {
  const Outcome run = RunUmrechnen({"--separator", ",", "euro", "1.5"});
  EXPECT_EQ(run.err, "Wert \"1.5\" kann nicht umgewandelt werden!\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 1);
}

TEST(Separator, MustBeOneWindows1252CharacterThatIsNoDigit) {
  for (const char* separator : {"", ",,", "ab", "5", "✓", "·x", "\xFF"}) {
    SCOPED_TRACE(separator);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--separator", separator, "euro", "1"},
          std::vector<std::string>{"--batch", "--separator", separator}}) {
      const Outcome run = RunUmrechnen(args, "10\t1\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("--separator"), std::string::npos) << run.err;
    }
  }
}

TEST(Separator, ComesFromTheUsersNumberLocaleWithoutTheOption) {
  if (!LocaleAvailable(kGermanUtf8)) GTEST_SKIP() << kGermanUtf8 << " is not installed";
  const std::string german = kGermanUtf8;
  struct Case {
    std::vector<std::string> environment;
    std::vector<std::string> options;
    const char* separator;
  };
  const Case cases[] = {
      {{"LC_ALL=" + german}, {}, ","},
      {{"LANG=" + german}, {}, ","},
      {{"LC_ALL=", "LANG=" + german}, {}, ","},  // an empty variable counts as unset
      {{"LC_NUMERIC=" + german, "LANG=C.UTF-8"}, {}, ","},
      {{"LC_NUMERIC=C.UTF-8", "LANG=" + german}, {}, "."},
      {{"LC_ALL=C.UTF-8", "LC_NUMERIC=" + german}, {}, "."},
      {{"LC_ALL=" + german}, {"--separator", "."}, "."},
      {{}, {}, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.environment) + testing::PrintToString(c.options));
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"euro", EuroValue(c.separator)});
    const Outcome single = RunUmrechnen(args, "", c.environment);
    EXPECT_EQ(single.out, EuroResult(c.separator));
    EXPECT_EQ(single.err, "");
    EXPECT_EQ(single.status, 0);

    std::vector<std::string> batch_args = c.options;
    batch_args.push_back("--batch");
    const Outcome batch = RunUmrechnen(batch_args, "10\t" + EuroValue(c.separator) + "\n", c.environment);
    EXPECT_EQ(batch.out, EuroResult(c.separator));
    EXPECT_EQ(batch.status, 0);
  }
}

// Terminals whose character set is not UTF-8: texts come in and go out in
// that set, and a character Windows-1252 lacks still comes back unchanged.
TEST(TerminalEncoding, SingleByteTerminalsGetTheirOwnBytesBack) {
  struct Case {
    const char* locale;
    const char* charset;
    const char* value;  // in the terminal's set, no number
  };
  const Case cases[] = {
      {kGermanLatin1, "ISO-8859-1", "1\xE4"},               // ä
      {"en_US.ISO-8859-15", "ISO-8859-15", "1\xA4" "5"},   // € (0x80 in Windows-1252)
      {"ru_RU.KOI8-R", "KOI8-R", "1\xC1"},                  // Cyrillic а, outside Windows-1252
  };
  for (const Case& c : cases) {
    if (!LocaleAvailable(c.locale)) GTEST_SKIP() << c.locale << " is not installed";
    if (!CharsetConvertible(c.charset)) GTEST_SKIP() << kNoConversion << c.charset;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const std::vector<std::string> environment = {std::string("LC_ALL=") + c.locale};
    const std::string message = std::string("Wert \"") + c.value + "\" kann nicht umgewandelt werden!\n";

    const Outcome single = RunUmrechnen({"fahrenheit", c.value}, "", environment);
    EXPECT_EQ(single.err, message);
    EXPECT_EQ(single.status, 1);

    const Outcome batch = RunUmrechnen({"--batch"}, std::string("4\t") + c.value + "\n4\t100\n", environment);
    EXPECT_EQ(batch.out, "\n212\n");
    EXPECT_EQ(batch.err, message);
    EXPECT_EQ(batch.status, 1);
  }
}

TEST(TerminalEncoding, Latin1TerminalShowsAndReadsLatin1) {
  if (!LocaleAvailable(kGermanLatin1)) GTEST_SKIP() << kGermanLatin1 << " is not installed";
  if (!CharsetConvertible("ISO-8859-1")) GTEST_SKIP() << kNoConversion << "ISO-8859-1";
  const std::vector<std::string> environment = {std::string("LC_ALL=") + kGermanLatin1};

  const Outcome list = RunUmrechnen({"--list"}, "", environment);
  EXPECT_NE(list.out.find("\xB0" "C"), std::string::npos) << list.out;
  EXPECT_EQ(list.out.find("\xC2\xB0"), std::string::npos) << list.out;

  const Outcome by_unit = RunUmrechnen({"\xB0" "F", "100"}, "", environment);
  EXPECT_EQ(by_unit.out, "212\n");

  const Outcome separator = RunUmrechnen({"--separator", "\xB7", "euro", EuroValue("\xB7")}, "", environment);
  EXPECT_EQ(separator.out, EuroResult("\xB7"));

  const Outcome help = RunUmrechnen({"--help"}, "", environment);
  EXPECT_NE(help.out.find("Gro\xDF"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("Gro\xC3\x9F"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace umrechnen::test

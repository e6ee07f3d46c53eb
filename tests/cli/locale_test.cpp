// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the decimal separator comes from, and how texts cross between a
// terminal's character set and the engine.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

constexpr const char* kGermanUtf8 = "de_DE.UTF-8";
constexpr const char* kGermanLatin1 = "de_DE.ISO-8859-1";
// A cross build's C library may come without its conversion modules (the
// arm64 sysroot of Debian's cross compiler has none).

// 1.5 SFr in Euro, written with the given separator (as the terminal shows it).
std::string EuroValue(const std::string& separator) {
  return "1" + separator + "5";
}
std::string EuroResult(const std::string& separator) {
  return "0" + separator + "968616815187912\n";
}

TEST(Separator, OptionSetsTheSeparatorForReadingAndWriting) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"--separator", ",", "5", "1,5"}, "0,968616815187912\n"},
      {{"--separator=,", "--back", "5", "10"}, "15,486\n"},
      {{"-s,", "3", "-0,5"}, "31,1\n"},
      {{"--separator", "·", "5", "1·5"}, "0·968616815187912\n"},  // U+00B7 is 0xB7 in Windows-1252
      {{"--separator", "€", "--back", "5", "10"}, "15€486\n"},    // 0x80 there
      {{"--separator", "x", "5", "1x5"}, "0x968616815187912\n"},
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
  const Outcome run = RunUmrechnen({"--separator", ",", "5", "1.5"});
  EXPECT_EQ(run.err, "umrechnen: Wert \"1.5\" kann nicht umgewandelt werden!\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 1);
}

TEST(Separator, MustBeOneWindows1252CharacterThatIsNoDigit) {
  for (const char* separator : {"", ",,", "ab", "5", "✓", "·x", "\xFF"}) {
    SCOPED_TRACE(separator);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--separator", separator, "5", "1"},
          std::vector<std::string>{"--batch", "--separator", separator}}) {
      const Outcome run = RunUmrechnen(args, "10\t1\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("--separator"), std::string::npos) << run.err;
    }
  }
}

// A character the number reader takes for part of a number would make
// written results unreadable ("39E3700787401575").
TEST(Separator, RefusesCharactersThatArePartOfNumbers) {
  for (const char* separator : {"E", "e", "+", "-", "0", "9", " "}) {
    SCOPED_TRACE(separator);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--separator", separator, "1", "1"},
          std::vector<std::string>{"--batch", std::string("--separator=") + separator}}) {
      const Outcome run = RunUmrechnen(args, "0\t1\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.rfind(std::string("umrechnen: --separator: \"") + separator +
                                  "\" ist Teil von Zahlen und kann kein Dezimalzeichen sein\n",
                              0),
                0u)
          << run.err;
    }
  }
}

// A character that shows as a blank or as nothing would make a result read
// as two numbers, or as one without its separator ("33 8" for 33.8): the
// blanks of Unicode category Zs and the invisible characters of Cf, Zl and
// Zp that Windows-1252 holds (no-break space, soft hyphen). The message
// shows the invisible one escaped.
TEST(Separator, RefusesCharactersThatShowAsABlankOrAsNothing) {
  struct Case {
    std::string separator;
    std::string quoted;
  };
  const Case cases[] = {{"\u00A0", "\u00A0"}, {"\u00AD", "\\u{00ad}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-s", c.separator, "3", "1"},
          std::vector<std::string>{"--batch", "-s", c.separator}}) {
      const Outcome run = RunUmrechnen(args, "4\t1\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                "umrechnen: -s: \"" + c.quoted +
                    "\" zeigt sich als Leerraum oder gar nicht und kann kein Dezimalzeichen sein");
    }
  }
}

// A control character as separator would break one line per result (a line
// feed writes two lines for one) or reach the terminal raw (ESC); the bytes
// Windows-1252 leaves unassigned are no character at all. Each is refused,
// the message showing it escaped and naming the option as written.
TEST(Separator, RefusesControlsAndUnassignedBytesShowingThemEscaped) {
  struct Case {
    std::string separator;
    std::string message;
  };
  const std::string control = "\" ist ein Steuerzeichen und kann kein Dezimalzeichen sein";
  const std::string foreign = "\" ist kein Zeichen aus Windows-1252";
  const Case cases[] = {
      {"\n", "\\n" + control},        {"\r", "\\r" + control},
      {"\t", "\\t" + control},  // a tab is a blank, too
      {"\x1b", "\\x1b" + control},    {"\x01", "\\x01" + control},
      {"\x1f", "\\x1f" + control},    {"\x7f", "\\x7f" + control},
      {"\u0081", "\\x81" + foreign},  // the five bytes Windows-1252 leaves unassigned
      {"\u008d", "\\x8d" + foreign},  {"\u008f", "\\x8f" + foreign},
      {"\u0090", "\\x90" + foreign},  {"\u009d", "\\x9d" + foreign},
      {"\x81", "\\x81" + foreign},  // no UTF-8 at all
      {"\u2713", "\u2713" + foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    struct Form {
      std::vector<std::string> args;
      const char* name;
    };
    const Form forms[] = {
        {{"--batch", "-s", c.separator}, "-s"},
        {{"--batch", "--separator=" + c.separator}, "--separator"},
        {{"--separator", c.separator, "2", "1"}, "--separator"},
    };
    for (const Form& form : forms) {
      const Outcome run = RunUmrechnen(form.args, "2\t1\n2\t8\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(
          run.err.rfind(std::string("umrechnen: ") + form.name + ": \"" + c.message + "\n", 0), 0u)
          << run.err;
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
    args.insert(args.end(), {"5", EuroValue(c.separator)});
    const Outcome single = RunUmrechnen(args, "", c.environment);
    EXPECT_EQ(single.out, EuroResult(c.separator));
    EXPECT_EQ(single.err, "");
    EXPECT_EQ(single.status, 0);

    std::vector<std::string> batch_args = c.options;
    batch_args.push_back("--batch");
    const Outcome batch =
        RunUmrechnen(batch_args, "10\t" + EuroValue(c.separator) + "\n", c.environment);
    EXPECT_EQ(batch.out, EuroResult(c.separator));
    EXPECT_EQ(batch.status, 0);
  }
}

// A Latin-9 text whose UTF-8 form is more than twice as long (each "€" is
// one byte there and three in UTF-8) crosses to the engine and into the
// message whole, in one piece and in a batch line. `timeout` is only a guard
// against a converter that never ends: its status 124 fails the case.
TEST(TerminalEncoding, TextThatGrowsMoreThanTwiceInUtf8) {
  const char* locale = "en_US.ISO-8859-15";
  if (const std::string why = TerminalUnavailable(locale, "ISO-8859-15"); !why.empty())
    GTEST_SKIP() << why;
  const std::string euros(40, '\xA4');
  const std::string message = "Wert \"" + euros + "\" kann nicht umgewandelt werden!\n";
  const std::string value = "v=$(printf '\\244%.0s' {1..40})\n";
  struct Case {
    const char* what;
    std::string script;
    std::string err;
  };
  const Case cases[] = {
      {"a value", value + "timeout 20 \"$UMRECHNEN\" 3 \"$v\"", "umrechnen: " + message},
      {"a batch line",
       value + "printf '4\\t%s\\n' \"$v\" | timeout 20 \"$UMRECHNEN\" --batch\n" +
           "exit ${PIPESTATUS[1]}",
       "umrechnen: Zeile 1: " + message},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome run = RunScript(c.script, {std::string("LC_ALL=") + locale});
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
  }
}

// Every character of Windows-1252's bytes 0x80 to 0x9F, as the separator,
// reads in a value and comes back in the result: the table holds each
// character at its byte, both ways. (The five bytes the set leaves
// unassigned are refused, RefusesControlsAndUnassignedBytesShowingThemEscaped.)
TEST(TerminalEncoding, EveryWindows1252CharacterOf80To9FBothWays) {
  const char* const characters[] = {
      "€", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "Ž", "‘",
      "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "ž", "Ÿ",
  };
  for (const char* c : characters) {
    SCOPED_TRACE(c);
    const std::string separator = c;
    const Outcome run = RunUmrechnen({"-s", separator, "5", "1" + separator + "5"});
    EXPECT_EQ(run.out, "0" + separator + "968616815187912\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

// Terminals whose character set is not UTF-8: texts come in and go out in
// that set, and a character Windows-1252 lacks still comes back unchanged.
// The program's own words, too, are in the terminal's set.
TEST(TerminalEncoding, SingleByteTerminalsGetTheirOwnBytesBack) {
  struct Case {
    const char* locale;
    const char* charset;
    const char* value;    // in the terminal's set, no number
    const char* no_room;  // "kein Platz mehr auf dem Gerät" there
  };
  const Case cases[] = {
      {kGermanLatin1, "ISO-8859-1", "1\xE4", "kein Platz mehr auf dem Ger\xE4t"},  // ä
      {"en_US.ISO-8859-15", "ISO-8859-15",
       "1\xA4"
       "5",
       "kein Platz mehr auf dem Ger\xE4t"},  // € (0x80 in Windows-1252)
      // Cyrillic а, outside Windows-1252; KOI8-R has no ä.
      {"ru_RU.KOI8-R", "KOI8-R", "1\xC1", "kein Platz mehr auf dem Ger?t"},
  };
  for (const Case& c : cases) {
    if (const std::string why = TerminalUnavailable(c.locale, c.charset); !why.empty())
      GTEST_SKIP() << why;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const std::vector<std::string> environment = {std::string("LC_ALL=") + c.locale};
    const std::string message =
        std::string("Wert \"") + c.value + "\" kann nicht umgewandelt werden!\n";

    const Outcome single = RunUmrechnen({"3", c.value}, "", environment);
    EXPECT_EQ(single.err, "umrechnen: " + message);
    EXPECT_EQ(single.status, 1);

    const Outcome batch =
        RunUmrechnen({"--batch"}, std::string("4\t") + c.value + "\n4\t100\n", environment);
    EXPECT_EQ(batch.out, "\n212\n");
    EXPECT_EQ(batch.err, "umrechnen: Zeile 1: " + message);
    EXPECT_EQ(batch.status, 1);

    const Outcome full =
        RunUmrechnen({"3", "100"}, "", environment, {.stdin_path = {}, .stdout_path = "/dev/full"});
    EXPECT_EQ(full.err, std::string("umrechnen: Schreibfehler: ") + c.no_room + "\n");
    EXPECT_EQ(full.status, 1);
  }
}

// The words of units that are no ASCII, typed in the terminal's own
// characters: the euro sign of Latin-9, the ordinal sign of Latin-1, the
// degree Celsius of EUC-JP (which Windows-1252 lacks).
TEST(TerminalEncoding, UnitWordsInTheTerminalsOwnCharacters) {
  struct Case {
    const char* locale;
    const char* charset;
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {"en_US.ISO-8859-15", "ISO-8859-15", {"\xA4", "1"}, "1.5486\n"},
      {"en_US.ISO-8859-15", "ISO-8859-15", {"CHF", "\xA4", "1.5486"}, "1\n"},
      {kGermanLatin1,
       "ISO-8859-1",
       {"\xBA"
        "C",
        "K", "0"},
       "273,16\n"},  // the separator of de_DE
      {kGermanLatin1,
       "ISO-8859-1",
       {"\xBA"
        "F",
        "212"},
       "100\n"},
      {"ja_JP.eucJP", "EUC-JP", {"\xA1\xEE", "in", "K", "0"}, "273.16\n"},  // ℃
  };
  std::vector<std::string> left_out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale + std::string(" ") + testing::PrintToString(c.args));
    if (std::string why = TerminalUnavailable(c.locale, c.charset); !why.empty()) {
      left_out.push_back(std::move(why));
      continue;
    }
    const Outcome run = RunUmrechnen(c.args, "", {std::string("LC_ALL=") + c.locale});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
  if (!left_out.empty()) GTEST_SKIP() << testing::PrintToString(left_out);
}

// A usage error's two lines in the terminal's characters: the German
// quotation marks where its set has them (Windows-1251 at 0x84 and 0x93),
// plain ones where it lacks them, never a '?' for each.
TEST(TerminalEncoding, UsageErrorsInTheTerminalsCharacters) {
  struct Case {
    const char* locale;
    const char* charset;  // nullptr for UTF-8
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"C.UTF-8",
       nullptr,
       {"x9", "1"},
       "umrechnen: unbekanntes Paar \"x9\"; --list zeigt die Paare\n"
       "\u201eumrechnen --help\u201c zeigt mehr.\n"},
      // ASCII counts as UTF-8, so that the program's own texts stay readable.
      {"C",
       nullptr,
       {"9", "1"},
       UsageErrorText("kein Paar hat die Nummer \"9\"; --list zeigt die Paare")},
      {kGermanLatin1,
       "ISO-8859-1",
       {"celsius", "1"},
       "umrechnen: \"celsius\" geh\xF6rt zu mehreren Paaren (3 Celsius - Fahrenheit, 4 Celsius - "
       "Kelvin); die zweite Einheit oder die Nummer entscheidet\n"
       "\"umrechnen --help\" zeigt mehr.\n"},
      {"en_US.ISO-8859-15",
       "ISO-8859-15",
       {"\xA4", "\xA4", "1"},  // € twice
       "umrechnen: kein Paar rechnet von \"\xA4\" in \"\xA4\" um; --list zeigt die Paare\n"
       "\"umrechnen --help\" zeigt mehr.\n"},
      {"ru_RU.KOI8-R",
       "KOI8-R",
       {"--bogus"},
       "umrechnen: unbekannte Option \"--bogus\"\n\"umrechnen --help\" zeigt mehr.\n"},
      {"ru_RU.CP1251",
       "CP1251",
       {"km", "in"},
       "umrechnen: nach \"in\" fehlt die Einheit\n\x84umrechnen --help\x93 zeigt mehr.\n"},
  };
  std::vector<std::string> left_out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale + std::string(" ") + testing::PrintToString(c.args));
    if (std::string why = TerminalUnavailable(c.locale, c.charset); !why.empty()) {
      left_out.push_back(std::move(why));
      continue;
    }
    const Outcome run = RunUmrechnen(c.args, "", {std::string("LC_ALL=") + c.locale});
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 2);
  }
  if (!left_out.empty()) GTEST_SKIP() << testing::PrintToString(left_out);
}

TEST(TerminalEncoding, Latin1TerminalShowsAndReadsLatin1) {
  if (const std::string why = TerminalUnavailable(kGermanLatin1, "ISO-8859-1"); !why.empty())
    GTEST_SKIP() << why;
  const std::vector<std::string> environment = {std::string("LC_ALL=") + kGermanLatin1};

  const Outcome list = RunUmrechnen({"--list"}, "", environment);
  EXPECT_NE(list.out.find("\xB0"
                          "C"),
            std::string::npos)
      << list.out;
  EXPECT_EQ(list.out.find("\xC2\xB0"), std::string::npos) << list.out;

  const Outcome by_unit = RunUmrechnen({"\xB0"
                                        "F",
                                        "212"},
                                       "", environment);
  EXPECT_EQ(by_unit.out, "100\n");

  const Outcome separator =
      RunUmrechnen({"--separator", "\xB7", "5", EuroValue("\xB7")}, "", environment);
  EXPECT_EQ(separator.out, EuroResult("\xB7"));

  const Outcome help = RunUmrechnen({"--help"}, "", environment);
  EXPECT_NE(help.out.find("Gro\xDF"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("Gro\xC3\x9F"), std::string::npos) << help.out;
}

// The shell's choice beats the desktop's: with GNOME's formats setting at
// de_DE, umrechnen still follows LC_ALL, LC_NUMERIC and LANG in that order.
// ctest runs this inside a private D-Bus session with dconf; elsewhere it
// skips.
TEST(Separator, TheShellsLocaleBeatsGnomesFormatsSetting) {
  if (std::getenv("UMR_TEST_WITH_BUS") == nullptr)
    GTEST_SKIP() << "runs inside dbus-run-session only";
  if (!LocaleAvailable(kGermanUtf8)) GTEST_SKIP() << kGermanUtf8 << " is not installed";
  ASSERT_EQ(std::system("gsettings set org.gnome.system.locale region de_DE.UTF-8"), 0);
  FILE* get = popen("gsettings get org.gnome.system.locale region", "r");
  ASSERT_NE(get, nullptr);
  char said[64] = {};
  const std::size_t got = std::fread(said, 1, sizeof said - 1, get);
  pclose(get);
  ASSERT_EQ(std::string(said, got), "'de_DE.UTF-8'\n");

  // What the desktop session hands every program, so that a program that
  // consults the setting finds it.
  std::vector<std::string> session;
  for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CONFIG_HOME",
                               "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND"}) {
    if (const char* value = std::getenv(variable))
      session.push_back(std::string(variable) + "=" + value);
  }
  const std::string german = kGermanUtf8;
  struct Case {
    std::vector<std::string> locale;
    const char* separator;
  };
  const Case cases[] = {
      {{"LC_NUMERIC=C.UTF-8"}, "."},
      {{"LC_ALL=C.UTF-8", "LC_NUMERIC=" + german}, "."},
      {{"LANG=C.UTF-8"}, "."},
      {{}, "."},
      {{"LC_NUMERIC=" + german, "LANG=C.UTF-8"}, ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.locale));
    std::vector<std::string> environment = session;
    environment.insert(environment.end(), c.locale.begin(), c.locale.end());
    const Outcome run = RunUmrechnen({"5", EuroValue(c.separator)}, "", environment);
    EXPECT_EQ(run.out, EuroResult(c.separator));
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace
}  // namespace umrechnen::test

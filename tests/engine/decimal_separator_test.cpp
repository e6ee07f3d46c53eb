// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "../lib/locale_available.h"
#include "number_text.h"
#include "test_support.h"

namespace umr {
namespace {

using test::LocaleAvailable;

// Sets or clears the locale variables for one test, restoring them after.
class LocaleEnvironment {
 public:
  LocaleEnvironment(const char* lc_all, const char* lc_numeric, const char* lang) {
    Set("LC_ALL", lc_all);
    Set("LC_NUMERIC", lc_numeric);
    Set("LANG", lang);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value, 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DecimalSeparatorLocaleName, FirstOfLcAllDesktopLcNumericLangThatIsSetAndNotEmpty) {
  struct Case {
    const char* lc_all;
    std::string_view desktop;
    const char* lc_numeric;
    const char* lang;
    std::string expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"},
      {nullptr, "", "en_US.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"},
      {"", "", "", "fr_FR.UTF-8", "fr_FR.UTF-8"},
      {nullptr, "", nullptr, nullptr, "C"},
      {"de_DE.UTF-8", "de_CH.UTF-8", "en_US.UTF-8", nullptr, "de_DE.UTF-8"},
      {"", "de_CH.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8"},
      {nullptr, "de_CH.UTF-8", nullptr, nullptr, "de_CH.UTF-8"},
  };
  for (const Case& c : cases) {
    LocaleEnvironment env(c.lc_all, c.lc_numeric, c.lang);
    EXPECT_EQ(DecimalSeparatorLocaleName(c.desktop), c.expected) << c.desktop;
  }
}

TEST(DecimalSeparatorOfLocale, OneWindows1252CharacterOrNothing) {
  if (!LocaleAvailable("de_DE.UTF-8") || !LocaleAvailable("ps_AF.UTF-8")) {
    GTEST_SKIP() << "needs the locales-all package";
  }
  EXPECT_EQ(DecimalSeparatorOfLocale("de_DE.UTF-8"), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("de_CH.UTF-8"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("de_DE"), ',');  // a Latin-1 locale
  EXPECT_EQ(DecimalSeparatorOfLocale("C"), '.');
  // U+066B, the Arabic decimal separator, has no Windows-1252 byte.
  EXPECT_EQ(DecimalSeparatorOfLocale("ps_AF.UTF-8"), std::nullopt);
  EXPECT_EQ(DecimalSeparatorOfLocale("xx_NOWHERE.UTF-8"), std::nullopt);
}

TEST(RefreshDecimalSeparator, TakesTheSeparatorFromTheLocaleAndFallsBackToTheFullStop) {
  if (!LocaleAvailable("de_DE.UTF-8") || !LocaleAvailable("ps_AF.UTF-8")) {
    GTEST_SKIP() << "needs the locales-all package";
  }
  test::SeparatorScope keep('.');
  struct Case {
    const char* lc_numeric;
    char separator;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", ','}, {"en_GB.UTF-8", '.'}, {"ps_AF.UTF-8", '.'}, {"no_such_locale", '.'}};
  for (const Case& c : cases) {
    LocaleEnvironment env(nullptr, c.lc_numeric, "en_US.UTF-8");
    SetDecimalSeparator('#');
    RefreshDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), c.separator) << c.lc_numeric;
  }
  // A change of the locale is taken up by the next refresh; the process's
  // own C locale is never touched.
  LocaleEnvironment german(nullptr, "de_DE.UTF-8", nullptr);
  RefreshDecimalSeparator();
  EXPECT_EQ(ParseNumber("37,5"), 37.5);
  EXPECT_EQ(FormatNumber(37.5).View(), "37,5");
  LocaleEnvironment swiss(nullptr, "de_CH.UTF-8", nullptr);
  RefreshDecimalSeparator();
  EXPECT_EQ(ParseNumber("37.5"), 37.5);
  EXPECT_FALSE(ParseNumber("37,5").has_value());
  EXPECT_EQ(std::string(setlocale(LC_NUMERIC, nullptr)), "C");
}

// The locale is read when reading or writing a number first needs the
// separator, as it is then; a separator set explicitly stands.
TEST(RefreshDecimalSeparator, OnFirstUseReadsTheLocaleWhenANumberFirstNeedsIt) {
  if (!LocaleAvailable("de_DE.UTF-8")) GTEST_SKIP() << "needs the locales-all package";
  test::SeparatorScope keep('.');
  {
    LocaleEnvironment english(nullptr, "en_GB.UTF-8", nullptr);
    RefreshDecimalSeparatorOnFirstUse();
  }
  LocaleEnvironment german(nullptr, "de_DE.UTF-8", nullptr);
  EXPECT_EQ(ParseNumber("37,5"), 37.5);
  EXPECT_EQ(FormatNumber(37.5).View(), "37,5");
  {
    LocaleEnvironment swiss(nullptr, "de_CH.UTF-8", nullptr);
    EXPECT_EQ(DecimalSeparator(), ',');  // read once; the next refresh reads again
  }
  RefreshDecimalSeparatorOnFirstUse();
  SetDecimalSeparator('#');
  EXPECT_EQ(DecimalSeparator(), '#');
}

int g_desktop_asked = 0;
std::string GermanDesktop() {
  ++g_desktop_asked;
  return "de_DE.UTF-8";
}

// The desktop's locale is asked at the first use, once, and not before; it
// comes after LC_ALL and before LC_NUMERIC, as in RefreshDecimalSeparator.
TEST(RefreshDecimalSeparator, OnFirstUseAsksTheDesktopOnlyThen) {
  if (!LocaleAvailable("de_DE.UTF-8")) GTEST_SKIP() << "needs the locales-all package";
  test::SeparatorScope keep('.');
  LocaleEnvironment english(nullptr, "en_GB.UTF-8", nullptr);
  g_desktop_asked = 0;
  RefreshDecimalSeparatorOnFirstUse(&GermanDesktop);
  EXPECT_EQ(g_desktop_asked, 0);
  EXPECT_EQ(FormatNumber(37.5).View(), "37,5");
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(g_desktop_asked, 1);

  RefreshDecimalSeparatorOnFirstUse(&GermanDesktop);
  {
    LocaleEnvironment all("en_GB.UTF-8", nullptr, nullptr);
    EXPECT_EQ(DecimalSeparator(), '.');
  }
  // A refresh before the first use stands, and the desktop is never asked.
  g_desktop_asked = 0;
  RefreshDecimalSeparatorOnFirstUse(&GermanDesktop);
  RefreshDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');
  EXPECT_EQ(g_desktop_asked, 0);
}

}  // namespace
}  // namespace umr

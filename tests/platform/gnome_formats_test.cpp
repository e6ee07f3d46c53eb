// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's formats setting as a source of the decimal separator: read after
// LC_ALL and before LC_NUMERIC, watched for changes, and silent where there
// is no session bus. ctest runs the bus tests inside a private D-Bus session
// with dconf and a scratch home, the others without any bus.
#include "gnome_formats.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../lib/locale_available.h"
#include "decimal_separator.h"
#include "number_text.h"

namespace umr {
namespace {

using test::LocaleAvailable;

bool BusTestsEnabled() {
  return std::getenv("UMR_TEST_WITH_BUS") != nullptr;
}

// Runs the main context (which the window's event loop runs) until done()
// holds, for up to 2 s: dconf's notifications arrive through it.
template <typename Done>
void IterateUntil(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(10'000);
  }
}

// Sets the key as another program would and waits for its notification.
void SetRegion(const char* locale) {
  GSettings* settings = g_settings_new("org.gnome.system.locale");
  g_settings_set_string(settings, "region", locale);
  g_settings_sync();
  g_object_unref(settings);
  IterateUntil([locale] { return platform::GnomeFormatsLocale() == locale; });
}

class GnomeFormatsOnABus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BusTestsEnabled()) GTEST_SKIP() << "runs inside dbus-run-session only";
    if (!LocaleAvailable("de_DE.UTF-8")) GTEST_SKIP() << "needs the locales-all package";
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
  }
  void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(GnomeFormatsOnABus, TheSettingComesAfterLcAllAndBeforeLcNumeric) {
  // Each read is a first use, the window's only way to the setting.
  const auto first_use = [] {
    SetDecimalSeparator('#');
    platform::FollowDecimalSeparatorFromFirstUse();
    ParseNumber("1");
  };
  SetRegion("");
  EXPECT_EQ(platform::GnomeFormatsLocale(), "");
  first_use();
  EXPECT_EQ(DecimalSeparator(), '.');  // LC_NUMERIC's

  SetRegion("de_DE.UTF-8");
  EXPECT_EQ(platform::GnomeFormatsLocale(), "de_DE.UTF-8");
  first_use();
  EXPECT_EQ(DecimalSeparator(), ',');

  setenv("LC_ALL", "en_GB.UTF-8", 1);
  first_use();
  EXPECT_EQ(DecimalSeparator(), '.');
  unsetenv("LC_ALL");
}

TEST_F(GnomeFormatsOnABus, AChangeOfTheSettingChangesTheSeparator) {
  SetRegion("en_US.UTF-8");
  platform::FollowDecimalSeparatorFromFirstUse();
  ParseNumber("1");
  platform::FollowDecimalSeparatorFromFirstUse();
  ParseNumber("1");  // still one watch
  EXPECT_EQ(DecimalSeparator(), '.');

  SetRegion("de_DE.UTF-8");
  IterateUntil([] { return DecimalSeparator() == ','; });
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(ParseNumber("37,5"), 37.5);
}

TEST_F(GnomeFormatsOnABus, FromTheFirstUseTheSettingIsReadAndFollowed) {
  SetRegion("de_DE.UTF-8");
  SetDecimalSeparator('#');
  platform::FollowDecimalSeparatorFromFirstUse();
  EXPECT_EQ(ParseNumber("37,5"), 37.5);
  EXPECT_EQ(DecimalSeparator(), ',');

  SetRegion("en_US.UTF-8");
  IterateUntil([] { return DecimalSeparator() == '.'; });
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST(GnomeFormatsWithoutABus, FromTheFirstUsePrintsNothing) {
  if (BusTestsEnabled()) GTEST_SKIP() << "runs without a session bus only";
  unsetenv("LC_ALL");
  setenv("LC_NUMERIC", "C", 1);
  SetDecimalSeparator('#');
  testing::internal::CaptureStderr();
  platform::FollowDecimalSeparatorFromFirstUse();
  EXPECT_EQ(DecimalSeparator(), '.');  // the environment's, read now
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  SetDecimalSeparator('.');
}

TEST(GnomeFormatsWithoutABus, CostsNothingAndPrintsNothing) {
  if (BusTestsEnabled()) GTEST_SKIP() << "runs without a session bus only";
  ASSERT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
  unsetenv("LC_ALL");
  setenv("LC_NUMERIC", "C", 1);
  SetDecimalSeparator('#');
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::GnomeFormatsLocale(), "");
  platform::FollowDecimalSeparatorFromFirstUse();
  EXPECT_EQ(FormatNumber(1.5).View(), "1.5");  // refreshed from the environment all the same
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(DecimalSeparator(), '.');
  SetDecimalSeparator('.');
}

}  // namespace
}  // namespace umr

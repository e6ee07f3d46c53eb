// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window system the program asks Qt for, from the environment of a
// desktop session: X11 wherever an X server is reachable, the user's own
// QT_QPA_PLATFORM above all, and Qt's own choice otherwise.
#include "window_system_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umr::platform {
namespace {

struct Case {
  const char* what;
  WindowSystemEnvironment environment;
  std::optional<std::string_view> wanted;
};

TEST(WindowSystemChoice, FollowsTheSession) {
  const Case cases[] = {
      {"X11 session", {nullptr, ":0", nullptr}, "xcb"},
      // Wayland stays the fallback should the X server be gone.
      {"Wayland session with XWayland", {nullptr, ":0", "wayland-0"}, "xcb;wayland"},
      {"Wayland session without XWayland", {nullptr, nullptr, "wayland-0"}, std::nullopt},
      {"no window system at all", {nullptr, nullptr, nullptr}, std::nullopt},
      {"user asks for Wayland beside XWayland", {"wayland", ":0", "wayland-0"}, std::nullopt},
      {"user asks for xcb on Wayland alone", {"xcb", nullptr, "wayland-0"}, std::nullopt},
      {"user asks for offscreen in an X11 session", {"offscreen", ":1", nullptr}, std::nullopt},
      {"empty QT_QPA_PLATFORM counts as unset", {"", ":0", "wayland-0"}, "xcb;wayland"},
      {"empty WAYLAND_DISPLAY is no Wayland", {nullptr, ":0", ""}, "xcb"},
      {"empty DISPLAY is no X server", {nullptr, "", "wayland-0"}, std::nullopt},
      {"remote X display", {nullptr, "localhost:10.0", nullptr}, "xcb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseQtPlatform(c.environment), c.wanted);
  }
}

// The choice lands in the process environment, where Qt reads it.
class WindowSystemChoiceInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  static std::optional<std::string> Platform() {
    const char* value = std::getenv("QT_QPA_PLATFORM");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }

  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(WindowSystemChoiceInProcess, SetsXcbBesideWayland) {
  Set("QT_QPA_PLATFORM", std::nullopt);
  Set("DISPLAY", ":7");
  Set("WAYLAND_DISPLAY", "wayland-7");
  ChooseWindowSystem();
  EXPECT_EQ(Platform(), "xcb;wayland");
}

TEST_F(WindowSystemChoiceInProcess, LeavesTheUsersChoiceAndWaylandAlone) {
  Set("QT_QPA_PLATFORM", "wayland");
  Set("DISPLAY", ":7");
  ChooseWindowSystem();
  EXPECT_EQ(Platform(), "wayland");

  Set("QT_QPA_PLATFORM", std::nullopt);
  Set("DISPLAY", std::nullopt);
  Set("WAYLAND_DISPLAY", "wayland-7");
  ChooseWindowSystem();
  EXPECT_EQ(Platform(), std::nullopt);
}

}  // namespace
}  // namespace umr::platform

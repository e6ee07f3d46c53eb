// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system_choice.h"

#include <cstdlib>
#include <string>

namespace umr::platform {
namespace {

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string_view> ChooseQtPlatform(const WindowSystemEnvironment& environment) {
  if (IsSet(environment.qt_qpa_platform)) return std::nullopt;
  if (!IsSet(environment.display)) return std::nullopt;
  // Qt tries the platforms in order: a DISPLAY whose X server is gone
  // then still leaves the program on Wayland, as it would be without us.
  return IsSet(environment.wayland_display) ? "xcb;wayland" : "xcb";
}

void ChooseWindowSystem() {
  const WindowSystemEnvironment environment{std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                            std::getenv("WAYLAND_DISPLAY")};
  if (const auto platform = ChooseQtPlatform(environment)) {
    ::setenv("QT_QPA_PLATFORM", std::string(*platform).c_str(), 1);
  }
}

}  // namespace umr::platform

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of Qt's window-system plugins the window program runs on. Wayland
// lets no client place its own windows or keep a box off the taskbar, so
// the program prefers an X server where one is reachable (XWayland in a
// Wayland session) and runs on Wayland itself only without one.
#pragma once

#include <optional>
#include <string_view>

namespace umr::platform {

// The environment the choice reads; nullptr where a variable is unset.
struct WindowSystemEnvironment {
  const char* qt_qpa_platform = nullptr;
  const char* display = nullptr;
  const char* wayland_display = nullptr;
};

// The value QT_QPA_PLATFORM is to get, or nothing to leave Qt's own choice.
// A platform the user has named always stands; an X server (DISPLAY) gets
// "xcb" first, even beside a Wayland socket, which then stays the fallback
// ("xcb;wayland"); otherwise Qt decides (its Wayland plugin where
// WAYLAND_DISPLAY is set). Empty values count as unset, as they do for Qt
// and Xlib.
std::optional<std::string_view> ChooseQtPlatform(const WindowSystemEnvironment& environment);

// Applies ChooseQtPlatform to this process's environment. Must run before
// the QGuiApplication exists, which reads QT_QPA_PLATFORM once.
void ChooseWindowSystem();

}  // namespace umr::platform

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_window_state.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace umr::platform {
namespace {

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

void SkipTaskbar(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  // The toolkit merges its own states into what it finds on an unmapped
  // window, so these stay when it adds the modal state at showing.
  const xcb_atom_t states[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
  xcb_flush(connection);
}

// The window manager answers _NET_REQUEST_FRAME_EXTENTS on a window not
// yet mapped by setting _NET_FRAME_EXTENTS (left, right, top, bottom) to the
// frame it will give it. Asked on a window of its own, an ordinary
// top-level one of the window's size and title bar: Qt's window, once made, would
// take a later move as the client area's place instead of the frame's.
// About 1 ms here; waited for 100 ms at most (a window manager that ignores
// the request).
std::optional<QMargins> RequestFrameExtents(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0,
                    static_cast<uint16_t>(std::max(1, window.width())),
                    static_cast<uint16_t>(std::max(1, window.height())), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  // Of a fixed size, as the window: openbox gives a resizable window a
  // handle below. WM_NORMAL_HINTS: flags (minimum and maximum size), four
  // unused, minimum and maximum width and height, and nine more unused.
  const auto width = static_cast<uint32_t>(std::max(1, window.width()));
  const auto height = static_cast<uint32_t>(std::max(1, window.height()));
  const uint32_t hints[18] = {16 | 32, 0, 0, 0, 0, width, height, width, height};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = probe;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  std::optional<QMargins> found;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (!found && std::chrono::steady_clock::now() < give_up) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
      const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      found = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                       static_cast<int>(value[1]), static_cast<int>(value[3]));
    }
    std::free(reply);
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return found;
}

std::optional<bool> PointerButtonsHeld() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return std::nullopt;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  if (reply == nullptr) return std::nullopt;
  constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  const bool held = (reply->mask & kButtons) != 0;
  std::free(reply);
  return held;
}

}  // namespace umr::platform

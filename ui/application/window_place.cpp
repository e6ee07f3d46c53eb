// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "x11_window_state.h"

namespace umr::ui {
namespace {

qint64 SquaredDistance(QPoint point, const QRect& rect) {
  const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                    : point.x() > rect.right() ? point.x() - rect.right()
                                               : 0;
  const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                    : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                : 0;
  return dx * dx + dy * dy;
}

// More than any window manager's frame adds to the right of and below the
// client area here (openbox 2 and 21, mutter 0 and 37): where the client
// area with this much more fits, the frame fits, and the window manager
// need not be asked.
constexpr int kFrameAllowance = 64;

}  // namespace

QPoint FramePlace(QPoint designed, QSize frame, std::span<const MonitorArea> monitors) {
  const MonitorArea* holder = nullptr;
  qint64 nearest = std::numeric_limits<qint64>::max();
  for (const MonitorArea& monitor : monitors) {
    const qint64 distance = SquaredDistance(designed, monitor.geometry);
    if (distance < nearest) {
      nearest = distance;
      holder = &monitor;
    }
  }
  if (holder == nullptr) return designed;
  const QRect area = holder->work_area.isEmpty() ? holder->geometry : holder->work_area;
  if (area.contains(QRect(designed, frame))) return designed;
  if (frame.width() > area.width() || frame.height() > area.height()) return area.topLeft();
  return {std::clamp(designed.x(), area.left(), area.left() + area.width() - frame.width()),
          std::clamp(designed.y(), area.top(), area.top() + area.height() - frame.height())};
}

void PlaceOnItsMonitor(QWidget& window, QPoint designed) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  std::vector<MonitorArea> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors.push_back({screen->geometry(), screen->availableGeometry()});
  }
  const QSize client = window.size();
  const QSize allowance = client + QSize(kFrameAllowance, kFrameAllowance);
  if (FramePlace(designed, allowance, monitors) == designed) return;
  const std::optional<QMargins> extents = platform::RequestFrameExtents(window);
  const QMargins frame = extents.value_or(QMargins());
  const QPoint place = FramePlace(designed, client.grownBy(frame), monitors);
  if (place != designed) window.move(place);
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's frame goes on an X11 desktop: at its designed
// top-left corner, unscaled, wherever the frame fits there within the work
// area of the monitor that holds that corner (the nearest monitor where
// none does); else moved just enough to fit within that work area, or, for
// a frame larger than the work area, with its top-left corner at the work
// area's top-left. The window stays reachable on the screen it opens on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

class QWidget;

namespace umr::ui {

struct MonitorArea {
  QRect geometry;
  QRect work_area;  // the part not taken by panels and docks
};

QPoint FramePlace(QPoint designed, QSize frame, std::span<const MonitorArea> monitors);

// Moves the hidden top-level window (frame top-left at `designed`) by
// FramePlace, with its screens and the frame the window manager gives it.
// Only on X11: a Wayland compositor places windows itself.
void PlaceOnItsMonitor(QWidget& window, QPoint designed);

}  // namespace umr::ui

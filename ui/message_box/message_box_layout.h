// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of a message box, derived from the box font's metrics: all
// spacing is in units of the font (a horizontal unit is a quarter of the
// average character width, a vertical one an eighth of the character
// height), so the box looks the same at every font size.
#pragma once

#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace umr::ui {

struct BoxUnits {
  int char_width;   // w: width of "A".."Z" "a".."z" in one line / 52, rounded down
  int char_height;  // h: that line's height
};

BoxUnits MeasureBoxUnits(const QFontMetrics& metrics);

// n horizontal (vertical) units in pixels, halves rounded up.
constexpr int HorizontalUnits(int n, int w) {
  return (n * w + 2) / 4;
}
constexpr int VerticalUnits(int n, int h) {
  return (n * h + 4) / 8;
}

inline constexpr int kIconSize = 32;

struct MessageBoxGeometry {
  QSize client;
  QRect icon;
  QRect text;
  QRect button;
};

// text: the measured text block (tw x th); ok_caption_width: the width of
// "OK" in the box font. For w = 6, h = 13 and a one-line text 200 pixels
// wide: client 271 x 97, icon at (12, 13), text at (59, 13), button 75 x 23
// at (98, 61).
MessageBoxGeometry LayOutMessageBox(BoxUnits units, QSize text, int ok_caption_width);

// The outer top-left corner of a box of the given outer size: centred on the
// primary screen, no edge above or left of it; but if the active window lies
// on another monitor than that place (each window on the monitor with the
// largest share of it, or the nearest), centred on the active window's
// monitor instead.
QPoint PlaceMessageBox(QSize outer, const QList<QRect>& monitors, int primary,
                       const QRect& active_window);

// The monitor with the largest share of rect, or the nearest one.
int MonitorOf(const QRect& rect, const QList<QRect>& monitors);

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box_layout.h"

#include <algorithm>
#include <limits>

namespace umr::ui {
namespace {

// Works out a message box's size, the places of its parts and its position on the screen, purely
// by arithmetic on rectangles and with no state kept between calls. The font's metrics give the
// pixel units from which LayOutMessageBox builds a row of icon and text with the button centred
// below. PlaceMessageBox works on the box's outer size and uses MonitorOf to decide between the
// primary screen and the active window's monitor.
constexpr int kMarginUnits = 8;
constexpr int kIconGapUnits = 10;
constexpr int kButtonGapUnits = 10;
constexpr int kButtonWidthUnits = 50;
constexpr int kButtonHeightUnits = 14;
constexpr int kCaptionPadding = 8;  // the button is at least "OK" plus this wide

long long Area(const QRect& r) {
  // An empty rect can have two negative sides whose product is positive, hence the check; 1LL
  // widens the product before it can overflow int.
  return r.isEmpty() ? 0 : 1LL * r.width() * r.height();
}

long long DistanceSquared(const QRect& a, const QRect& b) {
  // QRect::right() is the last column inside, so a spanning 0 to 99 and b starting at 150 give 51;
  // overlap on an axis gives 0.
  const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return dx * dx + dy * dy;
}

}  // namespace

BoxUnits MeasureBoxUnits(const QFontMetrics& metrics) {
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {metrics.horizontalAdvance(alphabet) / 52, metrics.height()};
}

MessageBoxGeometry LayOutMessageBox(BoxUnits u, QSize text, int ok_caption_width) {
  const int margin_x = HorizontalUnits(kMarginUnits, u.char_width);
  const int margin_y = VerticalUnits(kMarginUnits, u.char_height);
  const int icon_gap = HorizontalUnits(kIconGapUnits, u.char_width);
  const int button_gap = VerticalUnits(kButtonGapUnits, u.char_height);
  const int button_width = std::max(HorizontalUnits(kButtonWidthUnits, u.char_width),
                                    ok_caption_width + kCaptionPadding);
  const int button_height = VerticalUnits(kButtonHeightUnits, u.char_height);

  const int block_width = kIconSize + icon_gap + text.width();
  const int block_height = std::max(text.height(), kIconSize);
  // The wider of block and button sets the width: for w = 6 and a text 20 pixels wide the block is
  // 67 and the button at least 75, so the client is at least 99.
  const QSize client(std::max(block_width, button_width) + 2 * margin_x,
                     block_height + button_gap + button_height + 2 * margin_y);
  return {client, QRect(margin_x, margin_y, kIconSize, kIconSize),
          QRect(QPoint(margin_x + kIconSize + icon_gap, margin_y), text),
          QRect((client.width() - button_width) / 2, margin_y + block_height + button_gap,
                button_width, button_height)};
}

int MonitorOf(const QRect& rect, const QList<QRect>& monitors) {
  int best = -1;
  long long best_area = 0;
  for (int i = 0; i < monitors.size(); ++i) {
    const long long area = Area(rect.intersected(monitors[i]));
    // Strictly greater, so of equal shares the earlier monitor wins, and a rect that overlaps none
    // leaves best at -1 for the search by distance.
    if (area > best_area) best = i, best_area = area;
  }
  if (best >= 0) return best;
  long long nearest = std::numeric_limits<long long>::max();
  for (int i = 0; i < monitors.size(); ++i) {
    const long long d = DistanceSquared(rect, monitors[i]);
    if (d < nearest) best = i, nearest = d;
  }
  // Still -1 when the list is empty.
  return best;
}

QPoint PlaceMessageBox(QSize outer, const QList<QRect>& monitors, int primary,
                       const QRect& active_window) {
  if (monitors.isEmpty()) return {0, 0};
  // primary is not checked here: it must be a valid index into monitors.
  const QRect& screen = monitors[primary];
  // Integer division truncates; a negative result becomes 0.
  QPoint place(screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
               screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
  // No active window (a null rect) lies on no monitor: the primary stays.
  const int active = active_window.isNull() ? -1 : MonitorOf(active_window, monitors);
  if (active >= 0 && active != MonitorOf(QRect(place, outer), monitors)) {
    const QRect& m = monitors[active];
    // No clamp at 0 here: a box 1000 wide on a monitor 800 wide starts 100 pixels left of it.
    place = QPoint(m.left() + (m.width() - outer.width()) / 2,
                   m.top() + (m.height() - outer.height()) / 2);
  }
  return place;
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box's geometry as pure functions: the layout in font units,
// and the place on one or more monitors.
#include "message_box_layout.h"

#include <QtTest>

using namespace umr::ui;

// Checks the box geometry with plain numbers: font units become pixels, units and measured text
// become a layout, and the finished size becomes a position on a monitor. Each check is a pair, a
// data slot that fills a table and a slot of the same name that Qt Test runs once per row. The
// rows share no state, so each can fail or be run alone. Expected values are written out as
// results, not recomputed, so a changed rounding or margin shows up as a differing number.
class MessageBoxLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void unitsRoundHalvesUp_data();
  void unitsRoundHalvesUp();
  void layOut_data();
  void layOut();
  void place_data();
  void place();
};

// Both directions share one table; the first column picks the function. Horizontal rows divide n *
// size by 4, vertical ones by 8: 10 x 7 / 4 = 17.5 gives 18, while 10 x 13 / 8 = 16.25 gives 16.
void MessageBoxLayoutTest::unitsRoundHalvesUp_data() {
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("size");  // w or h
  QTest::addColumn<int>("pixels");
  // A quarter (an eighth) of w (h) per unit; exact halves go up, less goes down.
  QTest::newRow("8 x w6 exact") << true << 8 << 6 << 12;
  QTest::newRow("10 x w7 = 17.5") << true << 10 << 7 << 18;
  QTest::newRow("50 x w7 = 87.5") << true << 50 << 7 << 88;
  QTest::newRow("1 x w5 = 1.25") << true << 1 << 5 << 1;
  QTest::newRow("3 x w5 = 3.75") << true << 3 << 5 << 4;
  QTest::newRow("4 x h13 = 6.5") << false << 4 << 13 << 7;
  QTest::newRow("10 x h13 = 16.25") << false << 10 << 13 << 16;
  QTest::newRow("14 x h13 = 22.75") << false << 14 << 13 << 23;
  QTest::newRow("3 x h12 = 4.5") << false << 3 << 12 << 5;
  // A small unit count may vanish altogether: 0.375 is below a half and becomes 0, with no minimum
  // of one pixel.
  QTest::newRow("1 x h3 = 0.375") << false << 1 << 3 << 0;
}

void MessageBoxLayoutTest::unitsRoundHalvesUp() {
  QFETCH(bool, horizontal);
  QFETCH(int, n);
  QFETCH(int, size);
  QFETCH(int, pixels);
  QCOMPARE(horizontal ? HorizontalUnits(n, size) : VerticalUnits(n, size), pixels);
}

// The first row traced: the margins are 12 and 13, so the text starts at 12 + 32 + 15 = 59 and the
// client is 59 + 200 + 12 = 271 wide. Below the 32 pixel icon come 16 pixels of gap, which puts
// the button at 13 + 32 + 16 = 61; its 23 pixels and the lower margin make 97. The button is
// centred at (271 - 75) / 2 = 98.
void MessageBoxLayoutTest::layOut_data() {
  QTest::addColumn<int>("w");
  QTest::addColumn<int>("h");
  QTest::addColumn<QSize>("text");
  QTest::addColumn<int>("ok");  // the width of "OK" in the box font
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QPoint>("iconAt");
  QTest::addColumn<QPoint>("textAt");
  QTest::addColumn<QRect>("button");

  // Margins 8 units, icon gap 10, button 50 x 14 units, 10 units above it.
  // w 7: margin 14, icon gap 17.5 -> 18, button 87.5 -> 88.
  // w 8, h 16: margins 16, icon gap 20, button 100 x 28, 20 above it.
  // clang-format off
  QTest::newRow("w6 h13, one line")                      << 6 << 13 << QSize(200, 13) << 15
      << QSize(271, 97)  << QPoint(12, 13) << QPoint(59, 13) << QRect(98, 61, 75, 23);
  QTest::newRow("w7: halves up")                         << 7 << 13 << QSize(200, 13) << 15
      << QSize(278, 97)  << QPoint(14, 13) << QPoint(64, 13) << QRect(95, 61, 88, 23);
  QTest::newRow("w8 h16")                                << 8 << 16 << QSize(300, 16) << 15
      << QSize(384, 112) << QPoint(16, 16) << QPoint(68, 16) << QRect(142, 68, 100, 28);
  QTest::newRow("text 32 high: as one line")             << 6 << 13 << QSize(200, 32) << 15
      << QSize(271, 97)  << QPoint(12, 13) << QPoint(59, 13) << QRect(98, 61, 75, 23);
  // Text of 39 pixels is taller than the icon, so it takes over as the row's height: the button
  // moves to 13 + 39 + 16 = 68 and the client grows by the same 7 pixels to 104.
  QTest::newRow("three lines: the text sets the height") << 6 << 13 << QSize(200, 39) << 15
      << QSize(271, 104) << QPoint(12, 13) << QPoint(59, 13) << QRect(98, 68, 75, 23);
  // The limit case: 67 + 8 = 75 is exactly the 50 unit width, so nothing widens.
  QTest::newRow("OK + 8 just fits 50 units")             << 6 << 13 << QSize(200, 13) << 67
      << QSize(271, 97)  << QPoint(12, 13) << QPoint(59, 13) << QRect(98, 61, 75, 23);
  // Here 80 + 8 = 88 exceeds 75. The client stays 271 wide, and the centred button starts at 183 /
  // 2, truncated to 91.
  QTest::newRow("wide OK caption widens the button")     << 6 << 13 << QSize(200, 13) << 80
      << QSize(271, 97)  << QPoint(12, 13) << QPoint(59, 13) << QRect(91, 61, 88, 23);
  // Icon, gap and text would need only 59 + 10 + 12 = 81 pixels, but the button with its two
  // margins needs 12 + 75 + 12 = 99, and the larger width wins.
  QTest::newRow("short text: the button sets the width") << 6 << 13 << QSize(10, 13)  << 15
      << QSize(99, 97)   << QPoint(12, 13) << QPoint(59, 13) << QRect(12, 61, 75, 23);
  // Both rules at once: the caption makes the button 108 wide, and that button makes the client
  // 132.
  QTest::newRow("short text, wide caption")              << 6 << 13 << QSize(10, 13)  << 100
      << QSize(132, 97)  << QPoint(12, 13) << QPoint(59, 13) << QRect(12, 61, 108, 23);
  // clang-format on
}

void MessageBoxLayoutTest::layOut() {
  QFETCH(int, w);
  QFETCH(int, h);
  QFETCH(QSize, text);
  QFETCH(int, ok);
  QFETCH(QSize, client);
  QFETCH(QPoint, iconAt);
  QFETCH(QPoint, textAt);
  QFETCH(QRect, button);

  const MessageBoxGeometry g = LayOutMessageBox({w, h}, text, ok);
  QCOMPARE(g.client, client);
  // The icon stays 32 x 32 for every font; only its position follows the font units.
  QCOMPARE(g.icon, QRect(iconAt, QSize(32, 32)));
  // The text keeps its measured size, without wrapping or stretching.
  QCOMPARE(g.text, QRect(textAt, text));
  QCOMPARE(g.button, button);
}

// The expected point depends on the monitor chosen, not on where the window lies within it.
// Choosing goes by the largest overlap, then by the nearest edge when nothing overlaps, and by the
// primary when there is no active window.
void MessageBoxLayoutTest::place_data() {
  QTest::addColumn<QSize>("outer");
  QTest::addColumn<QList<QRect>>("monitors");
  QTest::addColumn<int>("primary");
  QTest::addColumn<QRect>("active");  // the active window's frame; null: none
  QTest::addColumn<QPoint>("place");

  const QList<QRect> one = {QRect(0, 0, 1024, 768)};
  // The second monitor begins where the first ends, so a window can straddle x = 1024 without a
  // gap.
  const QList<QRect> two = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
  const QSize box(277, 127);  // odd remainders: 747 / 2 and 641 / 2 truncate
  // Ends at x = 654 and y = 525, hence wholly on the first monitor; shifted by 1024 it is wholly
  // on the second.
  const QRect window(192, 107, 462, 418);
  const QPoint on_a(373, 320);
  const QPoint on_b(1024 + 501, 448);

  QTest::newRow("one screen: centred, truncated") << box << one << 0 << window << on_a;
  QTest::newRow("one screen, no active window") << box << one << 0 << QRect() << on_a;
  QTest::newRow("even remainders") << QSize(274, 128) << one << 0 << window << QPoint(375, 320);
  // Centring would give (1024 - 1100) / 2 = -38; the position is held at the monitor's left edge
  // so that the box's start stays visible.
  QTest::newRow("wider than the screen")
      << QSize(1100, 127) << one << 0 << window << QPoint(0, 320);
  QTest::newRow("larger than the screen") << QSize(1100, 800) << one << 0 << window << QPoint(0, 0);

  QTest::newRow("window on the primary") << box << two << 0 << window << on_a;
  QTest::newRow("window on the second") << box << two << 0 << window.translated(1024, 0) << on_b;
  // Of the 462 columns, 124 lie left of x = 1024 and 338 right of it. Starting at 700 instead, the
  // shares are 324 and 138.
  QTest::newRow("across, more on the second")
      << box << two << 0 << QRect(900, 100, 462, 418) << on_b;
  QTest::newRow("across, more on the primary")
      << box << two << 0 << QRect(700, 100, 462, 418) << on_a;
  QTest::newRow("off to the right: nearest is the second")
      << box << two << 0 << QRect(3000, 100, 462, 418) << on_b;
  QTest::newRow("off to the left: nearest is the primary")
      << box << two << 0 << QRect(-600, 100, 462, 418) << on_a;
  // Below the primary, but only 63 pixels left of the second: edges count,
  // not centres (by its centre the primary would be nearer).
  QTest::newRow("below the primary, nearer the second by its edge")
      << box << two << 0 << QRect(500, 900, 462, 418) << on_b;
  // From here the primary is index 1, which shows that neither the list's order nor the primary
  // outweighs the window's own monitor; the index decides only when the window is null.
  QTest::newRow("primary listed second, window on it")
      << box << two << 1 << window.translated(1024, 0) << on_b;
  QTest::newRow("primary listed second, window on the other") << box << two << 1 << window << on_a;
  QTest::newRow("primary listed second, no active window") << box << two << 1 << QRect() << on_b;
  // A monitor above the primary has negative coordinates, so its top must be added to the centred
  // offset: -1024 + 448 = -576. Clamping to zero rather than to the monitor's edge would fail
  // here.
  QTest::newRow("monitor above the primary")
      << box << QList<QRect>{QRect(0, 0, 1024, 768), QRect(0, -1024, 1280, 1024)} << 0
      << QRect(100, -600, 462, 418) << QPoint(501, -1024 + 448);
}

void MessageBoxLayoutTest::place() {
  QFETCH(QSize, outer);
  QFETCH(QList<QRect>, monitors);
  QFETCH(int, primary);
  QFETCH(QRect, active);
  QFETCH(QPoint, place);
  QCOMPARE(PlaceMessageBox(outer, monitors, primary, active), place);
}

// No application object is created: the functions under test take only sizes, points and
// rectangles, so no display is needed.
QTEST_APPLESS_MAIN(MessageBoxLayoutTest)
#include "message_box_layout_test.moc"

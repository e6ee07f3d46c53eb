// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's frame goes for a frame size and the monitors
// with their work areas: at (192, 107) where it fits there, else moved
// just enough, else at the work area's top-left corner.
#include "window_place.h"

#include <QtTest>
#include <vector>

using umr::ui::FramePlace;
using umr::ui::MonitorArea;

Q_DECLARE_METATYPE(std::vector<MonitorArea>)

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void placeByFrameAndMonitors_data();
  void placeByFrameAndMonitors();
};

void WindowPlaceTest::placeByFrameAndMonitors_data() {
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<std::vector<MonitorArea>>("monitors");
  QTest::addColumn<QPoint>("place");
  const QRect small(0, 0, 1024, 768);
  const std::vector<MonitorArea> one{{small, small}};
  // A top panel of 30 and a dock of 48 on the left.
  const std::vector<MonitorArea> panels{{small, QRect(48, 30, 976, 738)}};
  // Two monitors of different heights, (192, 107) on neither.
  const std::vector<MonitorArea> two{{QRect(0, 256, 1280, 768), QRect(0, 256, 1280, 768)},
                                     {QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)}};
  // clang-format off
  QTest::newRow("fits: stays")                  << QSize(460, 435) << one    << QPoint(192, 107);
  QTest::newRow("fits exactly at the edges")    << QSize(832, 661) << one    << QPoint(192, 107);
  QTest::newRow("one pixel too wide: moved 1")  << QSize(833, 661) << one    << QPoint(191, 107);
  QTest::newRow("too tall to fit: top-left")    << QSize(883, 829) << one    << QPoint(0, 0);
  QTest::newRow("wider than the work area")     << QSize(1030, 400) << one   << QPoint(0, 0);
  QTest::newRow("as wide as the work area")     << QSize(1024, 400) << one   << QPoint(0, 107);
  QTest::newRow("as tall as the work area")     << QSize(460, 768) << one    << QPoint(192, 0);
  QTest::newRow("as wide as within the panels") << QSize(976, 400) << panels << QPoint(48, 107);
  QTest::newRow("within the panels: stays")     << QSize(460, 435) << panels << QPoint(192, 107);
  QTest::newRow("below the panel: moved up")    << QSize(460, 720) << panels << QPoint(192, 48);
  QTest::newRow("too tall for the panels")      << QSize(460, 740) << panels << QPoint(48, 30);
  QTest::newRow("on no monitor: the nearest")   << QSize(460, 435) << two    << QPoint(192, 256);
  QTest::newRow("on no monitor, too tall")      << QSize(883, 829) << two    << QPoint(0, 256);
  QTest::newRow("no monitor known: stays")      << QSize(460, 435) << std::vector<MonitorArea>{} << QPoint(192, 107);
  // clang-format on
}

void WindowPlaceTest::placeByFrameAndMonitors() {
  QFETCH(QSize, frame);
  QFETCH(std::vector<MonitorArea>, monitors);
  QFETCH(QPoint, place);
  QCOMPARE(FramePlace(QPoint(192, 107), frame, monitors), place);
}

QTEST_APPLESS_MAIN(WindowPlaceTest)

#include "window_place_test.moc"

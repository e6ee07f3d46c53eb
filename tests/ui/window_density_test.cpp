// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of other densities. Without Qt's own high-DPI
// scaling it scales itself once, by the window font's line height over 13,
// only where that height differs; under Qt's scaling (device pixel ratio 2)
// it keeps its layout in logical pixels and draws sharp text. ctest runs
// this under several QT_FONT_DPI and QT_SCALE_FACTOR values.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>

#include "UmrUnit.h"
#include "ui_fonts.h"

using namespace umr::ui;

class WindowDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void scalesByTheWindowFontsLineHeight();
  void highDpiScalingKeepsTheLayoutSharp();
};

void WindowDensityTest::scalesByTheWindowFontsLineHeight() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  LoadUiFonts();
  if (!HaveClassicFont() && !UsesClassicFont(1.25)) QSKIP("needs the classic bitmap font");
  const int dpi = static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
  // The window font's line height at each density: the strikes are 13 px
  // (8 pt at 96 to about 110 dpi) and 16 px (8 pt at 120 dpi).
  struct Row {
    int dpi;
    int line_height;
  };
  const Row rows[] = {{96, 13}, {100, 13}, {120, 16}};
  const Row* row = nullptr;
  for (const Row& r : rows) {
    if (r.dpi == dpi) row = &r;
  }
  if (row == nullptr || QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0) {
    QSKIP("no expectation for this density");
  }

  TUmrForm form;
  const double scale = row->line_height / 13.0;
  const auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  QCOMPARE(QFontMetrics(form.font()).height(), row->line_height);
  QCOMPARE(form.size(), QSize(scaled(458), scaled(414)));
  QCOMPARE(form.RGChoice->geometry(), QRect(scaled(48), scaled(40), scaled(361), scaled(177)));
  QCOMPARE(form.BtClose->geometry(), QRect(scaled(320), scaled(376), scaled(89), scaled(25)));
  QCOMPARE(form.Bevel1->geometry(), QRect(0, scaled(360), scaled(458), 1));
  QCOMPARE(form.LA->pos(), QPoint(scaled(160), scaled(295)));
  // The edit fields take their height from their scaled fonts.
  QCOMPARE(form.ESource->height(), QFontMetrics(form.ESource->font()).height() + 8);
  // The screen position is never scaled.
  QCOMPARE(form.pos(), QPoint(192, 107));
}

void WindowDensityTest::highDpiScalingKeepsTheLayoutSharp() {
  if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0) QSKIP("needs a device pixel ratio of 2");
  LoadUiFonts();
  TUmrForm form;
  QCOMPARE(form.LayoutScale(), 1.0);
  QCOMPARE(form.size(), QSize(458, 414));
  QCOMPARE(form.BtClose->geometry(), QRect(320, 376, 89, 25));
  // Bitmap strikes would be drawn at half size; a scalable font is used.
  QVERIFY(!UsesClassicFont(1.0));
  QVERIFY(QFontInfo(form.font()).family() != QLatin1String(kClassicFontFamily));
  const QImage image = form.grab().toImage();
  QCOMPARE(image.size(), QSize(916, 828));
  // The separator line stays one logical pixel: two device rows.
  const QRgb highlight = form.palette().color(QPalette::Light).rgb();
  QCOMPARE(image.pixel(200, 720), highlight);
  QCOMPARE(image.pixel(200, 721), highlight);
}

QTEST_MAIN(WindowDensityTest)
#include "window_density_test.moc"

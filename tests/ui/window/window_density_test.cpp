// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of other densities. Without Qt's own high-DPI
// scaling it scales itself once, by the window font's line height over 13,
// only where that height differs; under Qt's scaling (device pixel ratio 2)
// it keeps its layout in logical pixels and draws sharp text. The program
// turns Qt's scaling off on X11; a device pixel ratio of 2 is what a
// Wayland compositor's output scale gives it. ctest runs this under several
// QT_FONT_DPI and QT_SCALE_FACTOR values.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>

#include "UmrUnit.h"
#include "line_height.h"
#include "picture.h"
#include "ui_fonts.h"

using namespace umr::ui;

class WindowDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void scalesByTheWindowFontsLineHeight();
  void highDpiScalingKeepsTheLayoutSharp();
  void picturesAreDrawnPixelForPixel();
};

namespace {

// Whether the button shows its picture pixel for pixel at top_left of the
// grabbed image: each picture pixel a square of zoom image pixels in its own
// colour, or in the face colour where it is transparent. Returns the first
// difference found, or an empty text.
QString PictureDifference(const QImage& shown, QPoint top_left, const QString& resource, int zoom,
                          QRgb face) {
  const QImage picture = ReadBuiltInImage(resource).convertToFormat(QImage::Format_RGB32);
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height() * zoom; ++y) {
    for (int x = 0; x < picture.width() * zoom; ++x) {
      const QRgb source = picture.pixel(x / zoom, y / zoom);
      const QRgb want = source == transparent ? face : source;
      const QRgb got = shown.pixel(top_left + QPoint(x, y));
      if (qRed(got) != qRed(want) || qGreen(got) != qGreen(want) || qBlue(got) != qBlue(want)) {
        return QStringLiteral("%1 at (%2,%3) of the zoomed picture: shown #%4, want #%5")
            .arg(resource)
            .arg(x)
            .arg(y)
            .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
            .arg(want & 0xffffff, 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

}  // namespace

void WindowDensityTest::scalesByTheWindowFontsLineHeight() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  LoadUiFonts();
  // Under Qt's scaling the window keeps its logical layout (the next case).
  if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0) {
    QSKIP("needs a device pixel ratio of 1");
  }
  if (!HaveClassicFont() && !UsesClassicFont(1.25)) QSKIP("needs the classic bitmap font");
  const int dpi =
      static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
  // The window font's line height at each density: the strikes are 13 px
  // (8 pt at 96 to about 110 dpi) and 16 px (8 pt at 120 dpi). The edit
  // fields take their height from their 10 pt font: its line (16, 20, 24
  // and 29 pixels) and 8 more.
  struct Row {
    int dpi;
    int line_height;
    int edit_height;
  };
  const Row rows[] = {{96, 13, 24}, {100, 13, 24}, {120, 16, 28}, {144, 20, 32}, {192, 25, 37}};
  const Row* row = nullptr;
  for (const Row& r : rows) {
    if (r.dpi == dpi) row = &r;
  }
  if (row == nullptr) QSKIP("no expectation for this density");

  TUmrForm form;
  const double scale = row->line_height / 13.0;
  const auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  QCOMPARE(LineHeight(form.font()), row->line_height);
  QCOMPARE(form.size(), QSize(scaled(458), scaled(414)));
  QCOMPARE(form.RGChoice->geometry(), QRect(scaled(48), scaled(40), scaled(361), scaled(177)));
  QCOMPARE(form.BtClose->geometry(), QRect(scaled(320), scaled(376), scaled(89), scaled(25)));
  QCOMPARE(form.Bevel1->geometry(), QRect(0, scaled(360), scaled(458), scaled(1)));
  QCOMPARE(form.LA->pos(), QPoint(scaled(160), scaled(295)));
  QCOMPARE(form.ESource->height(), row->edit_height);
  // The screen position is never scaled.
  QCOMPARE(form.pos(), QPoint(192, 107));
}

// A Wayland compositor with an output scale of 2 draws the window at twice
// its size in logical pixels. The window is then the size it has on an X
// screen of twice the density, 458 x 414 times T'/13 with T' the window
// font's line height in device pixels (25 at 192 dpi), to within one
// logical pixel (two device pixels), and its text stays sharp.
void WindowDensityTest::highDpiScalingKeepsTheLayoutSharp() {
  if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0)
    QSKIP("needs a device pixel ratio of 2");
  LoadUiFonts();
  TUmrForm form;
  // Bitmap strikes would be drawn at half size; a scalable font is used.
  QVERIFY(!UsesClassicFont(1.0));
  QVERIFY(QFontInfo(form.font()).family() != QLatin1String(kClassicFontFamily));
  // The window font's text, 11 logical pixels, is 22 device pixels high, as
  // on X11 at 192 dpi; its line height there is T'.
  QCOMPARE(QFontInfo(form.font()).pixelSize(), 11);
  const int line_height = LineHeight(FallbackUiFont(UiFontSize::Small, false, 2.0));
  const auto on_x11 = [line_height](int v) {
    return static_cast<int>(std::lround(v * line_height / 13.0));
  };
  const QImage image = form.grab().toImage();
  QVERIFY2(
      std::abs(image.width() - on_x11(458)) <= 2 && std::abs(image.height() - on_x11(414)) <= 2,
      qPrintable(QStringLiteral("%1 x %2 device pixels, on X11 %3 x %4")
                     .arg(image.width())
                     .arg(image.height())
                     .arg(on_x11(458))
                     .arg(on_x11(414))));
  const QRect close(form.BtClose->geometry().topLeft() * 2, form.BtClose->size() * 2);
  QVERIFY2(std::abs(close.x() - on_x11(320)) <= 2 && std::abs(close.y() - on_x11(376)) <= 2 &&
               std::abs(close.width() - on_x11(89)) <= 2 &&
               std::abs(close.height() - on_x11(25)) <= 2,
           qPrintable(QStringLiteral("BtClose at (%1,%2) %3 x %4 device pixels")
                          .arg(close.x())
                          .arg(close.y())
                          .arg(close.width())
                          .arg(close.height())));
  // The separator line: the highlight colour across the window.
  const QRgb highlight = form.palette().color(QPalette::Light).rgb();
  QCOMPARE(image.pixel(200, form.Bevel1->y() * 2), highlight);
  QCOMPARE(image.pixel(200, form.Bevel1->y() * 2 + 1), highlight);
}

// Pictures are zoomed by whole numbers only, pixel for pixel: twice the
// size at 192 dpi (a layout scale of 25/13), and at the size they have at
// 96 dpi at 120 and 144 dpi (16/13 and 20/13: at 144 dpi a doubled picture
// would not fit the arrow buttons). Under a device pixel
// ratio of 2 they are drawn at twice the size as well, in device pixels.
void WindowDensityTest::picturesAreDrawnPixelForPixel() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  LoadUiFonts();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  const double ratio = screen->devicePixelRatio();
  struct Row {
    int dpi;
    double ratio;
    int zoom;  // device pixels per picture pixel
  };
  const Row rows[] = {{96, 1, 1}, {100, 1, 1}, {120, 1, 1}, {144, 1, 1}, {192, 1, 2}, {96, 2, 2}};
  const Row* row = nullptr;
  for (const Row& r : rows) {
    if (r.dpi == dpi && r.ratio == ratio) row = &r;
  }
  if (row == nullptr) QSKIP("no expectation for this density");

  TUmrForm form;
  const QRgb face = form.palette().color(QPalette::Button).rgb();
  const int device = static_cast<int>(ratio);
  // Each button's content area lies inside its 2-pixel frame; the picture
  // is centred in it (with the caption, on a TBitBtn). Places are laid out
  // in logical pixels, then drawn at the device pixel ratio.
  const auto centred = [device](const QWidget* button, int side) {
    const QSize content = button->size() - QSize(4, 4);
    return QPoint(2 + (content.width() - side + 1) / 2, 2 + (content.height() - side + 1) / 2) *
           device;
  };
  struct Shown {
    QWidget* button;
    const char* resource;
    QPoint place;  // in device pixels of the grabbed button
  };
  const int zoomed = 20 * row->zoom / device;  // in logical pixels
  const Shown shown[] = {
      {form.BtRechne, ":/pictures/rechne.bmp", centred(form.BtRechne, zoomed)},
      {form.BtRechneBack, ":/pictures/rechne_back.bmp", centred(form.BtRechneBack, zoomed)},
      {form.BtClose, ":/pictures/close.bmp", form.BtClose->PicturePlace() * device},
      {form.BtInfo, ":/pictures/info.bmp", form.BtInfo->PicturePlace() * device},
  };
  for (const Shown& s : shown) {
    const QImage image = s.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), s.button->size() * device);
    const QString difference =
        PictureDifference(image, s.place, QString::fromLatin1(s.resource), row->zoom, face);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
}

QTEST_MAIN(WindowDensityTest)
#include "window_density_test.moc"

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Umr::fonts: that the embedded bitmap font is loaded with every strike and
// its bold copy, that Qt measures and draws it pixel for pixel as the window
// expects, which font each scale gets, and the scalable fallback.
#include "ui_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <limits>

using umr::ui::UiFontSize;

Q_DECLARE_METATYPE(UiFontSize)

namespace {

const QString kClassic = QString::fromLatin1(umr::ui::kClassicFontFamily);

// A font's ink drawn black on white: its bounding box and how many pixels
// are fully black or neither black nor white (smoothed or scaled glyphs).
struct Ink {
  int width = 0;
  int height = 0;
  int black = 0;
  int grey = 0;
};

Ink DrawInk(const QFont& font, const QString& text) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(8, 40, text);
  }
  Ink ink;
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      if (grey == 255) continue;
      if (grey == 0) {
        ++ink.black;
      } else {
        ++ink.grey;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) {
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
  }
  return ink;
}

}  // namespace

class UiFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { umr::ui::LoadUiFonts(); }

  void BuiltInFilesAreLoaded_data() {
    QTest::addColumn<QString>("path");
    for (const char* name :
         {"ms_sans_serif_13.ttf", "ms_sans_serif_bold_13.ttf", "ms_sans_serif_16.ttf",
          "ms_sans_serif_bold_16.ttf", "ms_sans_serif_20.ttf", "ms_sans_serif_bold_20.ttf"}) {
      QTest::newRow(name) << QStringLiteral(":/fonts/") + QString::fromLatin1(name);
    }
  }

  // A build that embedded the font must find it at run time: otherwise
  // every classic row below would be skipped instead of failing.
  void BuiltInFilesAreLoaded() {
    if (!umr::ui::ClassicFontBuiltIn()) QSKIP("built without fonts-wine");
    QFETCH(QString, path);
    QVERIFY(QFile::exists(path));
    QVERIFY(umr::ui::HaveClassicFont());
    QVERIFY(umr::ui::UsesClassicFont(1.25));
  }

  // Metrics as the window was laid out with, at 96 dpi.
  void ClassicMetrics_data() {
    QTest::addColumn<UiFontSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("einheiten");
    QTest::addColumn<int>("waehrungen");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("inch");
    // clang-format off
    // Bold adds one pixel to every glyph's advance and nothing vertically.
    QTest::newRow("13 px regular") << UiFontSize::Small << false << 13 << 11 << 2 << 44 << 56 << 8 << 21;
    QTest::newRow("13 px bold")    << UiFontSize::Small << true  << 13 << 11 << 2 << 53 << 65 << 9 << 25;
    QTest::newRow("16 px regular") << UiFontSize::Large << false << 16 << 13 << 3 << 55 << 69 << 11 << 24;
    QTest::newRow("16 px bold")    << UiFontSize::Large << true  << 16 << 13 << 3 << 64 << 78 << 12 << 28;
    // clang-format on
  }

  void ClassicMetrics() {
    if (!umr::ui::HaveClassicFont()) QSKIP("MS Sans Serif not available");
    QFETCH(UiFontSize, size);
    QFETCH(bool, bold);
    const QFontMetrics metrics(umr::ui::UiFont(size, bold));
    QTEST(metrics.height(), "height");
    QTEST(metrics.ascent(), "ascent");
    QTEST(metrics.descent(), "descent");
    QTEST(metrics.horizontalAdvance(QStringLiteral("Einheiten")), "einheiten");
    QTEST(metrics.horizontalAdvance(QStringLiteral("Währungen")), "waehrungen");
    QTEST(metrics.horizontalAdvance(QStringLiteral("m")), "m");
    QTEST(metrics.horizontalAdvance(QStringLiteral("Inch")), "inch");
  }

  void ClassicFontInfo_data() {
    QTest::addColumn<UiFontSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    QTest::newRow("13 px regular") << UiFontSize::Small << false << 13;
    QTest::newRow("13 px bold") << UiFontSize::Small << true << 13;
    QTest::newRow("16 px regular") << UiFontSize::Large << false << 16;
    QTest::newRow("16 px bold") << UiFontSize::Large << true << 16;
  }

  // What the label widget reads to decide on the bold overhang pixel.
  void ClassicFontInfo() {
    if (!umr::ui::HaveClassicFont()) QSKIP("MS Sans Serif not available");
    QFETCH(UiFontSize, size);
    QFETCH(bool, bold);
    const QFontInfo info(umr::ui::UiFont(size, bold));
    QCOMPARE(info.family(), kClassic);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.weight(), bold ? int(QFont::Bold) : int(QFont::Normal));
    QTEST(info.pixelSize(), "pixels");
  }

  void ClassicGlyphPixels_data() {
    QTest::addColumn<UiFontSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("black");
    // "E" is drawn from the strike's bitmap: at 13 px five columns and nine
    // rows, 20 pixels; bold doubles every run one pixel to the right, so
    // each of the nine rows gains a pixel: 29.
    // clang-format off
    QTest::newRow("13 px regular") << UiFontSize::Small << false << 5 << 9 << 20;
    QTest::newRow("13 px bold")    << UiFontSize::Small << true  << 6 << 9 << 29;
    QTest::newRow("16 px regular") << UiFontSize::Large << false << 7 << 10 << 26;
    QTest::newRow("16 px bold")    << UiFontSize::Large << true  << 8 << 10 << 36;
    // clang-format on
  }

  // Drawn, not only measured: a bold request that drew regular glyphs with
  // wider advances, or any smoothing or scaling of the bitmaps, fails here.
  void ClassicGlyphPixels() {
    if (!umr::ui::HaveClassicFont()) QSKIP("MS Sans Serif not available");
    QFETCH(UiFontSize, size);
    QFETCH(bool, bold);
    const Ink ink = DrawInk(umr::ui::UiFont(size, bold), QStringLiteral("E"));
    QTEST(ink.width, "width");
    QTEST(ink.height, "height");
    QTEST(ink.black, "black");
    QCOMPARE(ink.grey, 0);
  }

  void FontForScale_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<UiFontSize>("size");
    QTest::addColumn<bool>("classic");  // with the classic font loaded
    QTest::addColumn<int>("strike");    // its pixel size then
    QTest::addColumn<int>("fallback");  // pixel size of the fallback
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    QTest::newRow("1 small")         << 1.0  << UiFontSize::Small << true  << 13 << 11;
    QTest::newRow("1 large")         << 1.0  << UiFontSize::Large << true  << 16 << 13;
    QTest::newRow("1.03 small")      << 1.03 << UiFontSize::Small << true  << 13 << 11;
    QTest::newRow("1.03 large")      << 1.03 << UiFontSize::Large << true  << 16 << 13;
    QTest::newRow("1.04 small")      << 1.04 << UiFontSize::Small << false << 0  << 11;  // 16.64 -> 17
    QTest::newRow("1.25 small")      << 1.25 << UiFontSize::Small << true  << 16 << 14;
    QTest::newRow("1.25 large")      << 1.25 << UiFontSize::Large << true  << 20 << 16;
    QTest::newRow("1.5 small")       << 1.5  << UiFontSize::Small << false << 0  << 17;
    QTest::newRow("1.5 large")       << 1.5  << UiFontSize::Large << false << 0  << 20;
    QTest::newRow("2 large")         << 2.0  << UiFontSize::Large << false << 0  << 26;
    QTest::newRow("0.75 small")      << 0.75 << UiFontSize::Small << false << 0  << 8;
    QTest::newRow("0 counts as 1")   << 0.0  << UiFontSize::Small << true  << 13 << 11;
    QTest::newRow("-1 counts as 1")  << -1.0 << UiFontSize::Large << true  << 16 << 13;
    QTest::newRow("NaN counts as 1") << nan  << UiFontSize::Small << true  << 13 << 11;
    // clang-format on
  }

  void FontForScale() {
    QFETCH(double, scale);
    QFETCH(UiFontSize, size);
    QFETCH(bool, classic);
    QFETCH(int, strike);
    QFETCH(int, fallback);
    const bool expect_classic = classic && umr::ui::HaveClassicFont();
    QCOMPARE(umr::ui::UsesClassicFont(scale), expect_classic);
    for (const bool bold : {false, true}) {
      const QFont font = umr::ui::UiFont(size, bold, scale);
      const QFontInfo info(font);
      if (expect_classic) {
        QCOMPARE(info.family(), kClassic);
        QCOMPARE(font.pixelSize(), strike);
        // The strike itself, not the first one scaled or a neighbour.
        QCOMPARE(QFontMetrics(font).height(), strike);
      } else {
        QVERIFY(info.family() != kClassic);
        QCOMPARE(font.family(), umr::ui::FallbackFamily());
        QCOMPARE(font.pixelSize(), fallback);
      }
      QCOMPARE(info.bold(), bold);
    }
  }

  void Fallback_data() {
    QTest::addColumn<UiFontSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("min_height");
    QTest::addColumn<int>("max_height");
    // Near the classic line heights 13 and 16: at 11 px Liberation Sans is
    // 12 high and DejaVu Sans 13, at 13 px DejaVu Sans is 15.
    QTest::newRow("small regular") << UiFontSize::Small << false << 12 << 14;
    QTest::newRow("small bold") << UiFontSize::Small << true << 12 << 14;
    QTest::newRow("large regular") << UiFontSize::Large << false << 15 << 17;
    QTest::newRow("large bold") << UiFontSize::Large << true << 15 << 17;
  }

  // The fallback as such, present classic font or not.
  void Fallback() {
    QFETCH(UiFontSize, size);
    QFETCH(bool, bold);
    QFETCH(int, min_height);
    QFETCH(int, max_height);
    const QFont font = umr::ui::FallbackUiFont(size, bold);
    const int height = QFontMetrics(font).height();
    QVERIFY2(height >= min_height && height <= max_height, qPrintable(QString::number(height)));
    const QFontInfo info(font);
    QCOMPARE(info.bold(), bold);
    if (!QFontDatabase::hasFamily(umr::ui::FallbackFamily())) {
      QSKIP("neither Liberation Sans nor DejaVu Sans is installed");
    }
    QCOMPARE(info.family(), umr::ui::FallbackFamily());
  }

  void UiFontWithoutClassic_data() {
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
  }

  void UiFontWithoutClassic() {
    if (umr::ui::HaveClassicFont()) QSKIP("MS Sans Serif is available");
    QFETCH(bool, bold);
    const QFont font = umr::ui::UiFont(UiFontSize::Small, bold);
    const int height = QFontMetrics(font).height();
    QVERIFY2(height >= 12 && height <= 14, qPrintable(QString::number(height)));
    QVERIFY(QFontInfo(font).family() != kClassic);
  }
};

QTEST_MAIN(UiFontsTest)
#include "ui_fonts_test.moc"

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Captions with an access key: which character the "&" marks, and where the
// caption drawing puts the glyphs and the underline in the window's fonts
// (the underline under the key's own columns only, below the baseline and
// inside the line; the text's ink where Qt's own text drawing puts it).
#include "caption_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "line_height.h"
#include "ui_fonts.h"

using namespace umr::ui;

namespace {

constexpr QRgb kPaper = qRgb(255, 255, 255);

QImage Paper(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kPaper);
  return image;
}

// The rows and columns holding any pixel that is not paper.
struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
};

Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == kPaper) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

QPalette BlackOnWhite() {
  QPalette pal;
  pal.setColor(QPalette::WindowText, Qt::black);
  return pal;
}

}  // namespace

class CaptionTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { LoadUiFonts(); }
  void accessKeyIsTheMarkedCharacter_data();
  void accessKeyIsTheMarkedCharacter();
  void underlineIsUnderTheKeyAlone_data();
  void underlineIsUnderTheKeyAlone();
};

void CaptionTextTest::accessKeyIsTheMarkedCharacter_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("underlined");
  QTest::newRow("first") << "&Info"
                         << "Info" << 0;
  QTest::newRow("inside, before ß") << "Schlie&ßen"
                                    << "Schließen" << 6;
  QTest::newRow("none") << "Meter - Inches"
                        << "Meter - Inches" << -1;
  QTest::newRow("&& is one &") << "A&&B"
                               << "A&B" << -1;
  QTest::newRow("&& before the key") << "A&&&B"
                                     << "A&B" << 2;
  QTest::newRow("a closing & is dropped") << "Info&"
                                          << "Info" << -1;
}

void CaptionTextTest::accessKeyIsTheMarkedCharacter() {
  QFETCH(QString, caption);
  QFETCH(QString, text);
  QFETCH(int, underlined);
  const AccessKeyCaption parsed = ParseAccessKeyCaption(caption);
  QCOMPARE(parsed.text, text);
  QCOMPARE(parsed.underlined, underlined);
}

void CaptionTextTest::underlineIsUnderTheKeyAlone_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("key");
  QTest::newRow("window font, first key") << UiFont(UiFontSize::Small, false) << "&Info" << 0;
  QTest::newRow("window font, ß") << UiFont(UiFontSize::Small, false) << "Schlie&ßen" << 6;
  QTest::newRow("large font") << UiFont(UiFontSize::Large, false) << "Schlie&ßen" << 6;
  QTest::newRow("scalable at 192 dpi") << UiFont(UiFontSize::Small, false, 2.0) << "&Info" << 0;
}

// Drawn at a fractional top, as radio items centre their captions: the
// glyphs sit on the rounded baseline, and the underline, a separate
// stroke below them, covers the columns from the key's left edge to the
// next character's, no more.
void CaptionTextTest::underlineIsUnderTheKeyAlone() {
  QFETCH(QFont, font);
  QFETCH(QString, caption);
  QFETCH(int, key);
  const AccessKeyCaption parsed = ParseAccessKeyCaption(caption);
  const QFontMetrics metrics(font);
  const QPointF top_left(3, 2.5);
  const QSize size(metrics.horizontalAdvance(parsed.text) + 10, LineHeight(font) + 8);
  const int baseline = static_cast<int>(std::floor(top_left.y() + TextAscent(font) + 0.5));

  QImage drawn = Paper(size);
  {
    QPainter painter(&drawn);
    painter.setFont(font);
    DrawCaption(painter, top_left, caption, BlackOnWhite(), true, QPalette::WindowText, nullptr);
  }
  QImage plain = Paper(size);
  {
    QPainter painter(&plain);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(top_left.x(), baseline), parsed.text);
  }

  // Above the baseline nothing but the glyphs.
  const QRect above(0, 0, size.width(), baseline);
  QCOMPARE(drawn.copy(above), plain.copy(above));

  // Below it, the underline is what the plain text lacks.
  QImage line = Paper(size);
  for (int y = baseline; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      if (drawn.pixel(x, y) != plain.pixel(x, y)) line.setPixel(x, y, drawn.pixel(x, y));
    }
  }
  const Ink ink = InkOf(line);
  QVERIFY2(ink.top >= 0, "an underline is drawn");
  const int key_left =
      static_cast<int>(top_left.x()) + metrics.horizontalAdvance(parsed.text.left(key));
  const int key_right =
      static_cast<int>(top_left.x()) + metrics.horizontalAdvance(parsed.text.left(key + 1)) - 1;
  QCOMPARE(ink.left, key_left);
  QCOMPARE(ink.right, key_right);
  QVERIFY2(ink.top > baseline, "the underline lies below the baseline");
  QVERIFY2(ink.bottom < baseline + metrics.descent() + 1, "the underline stays inside the line");
}

QTEST_MAIN(CaptionTextTest)
#include "caption_text_test.moc"

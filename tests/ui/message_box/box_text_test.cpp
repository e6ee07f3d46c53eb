// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message text: markers, line breaks, tab stops and word wrapping,
// measured and drawn with a real font. Expectations come from the font's
// own metrics, so they hold whichever font is installed.
#include "box_text.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>

#include "message_box_layout.h"

using namespace umr::ui;

namespace {

// Wrap width in pixels, far beyond the width of any text tested with it, so that only the line
// breaks in the source split lines.
constexpr int kNoWrap = 100000;

// The size is set in pixels, not points, so the metrics do not vary with the screen's resolution.
QFont TestFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  return font;
}

// The tab width a box uses: eight average character widths.
int TabWidth(const QFont& font) {
  return 8 * MeasureBoxUnits(QFontMetrics(font)).char_width;
}

// The lines as shown, after markers are taken out and wrapping is done, as a list that QCOMPARE
// can check in one go.
QStringList TextsOf(const BoxText& text) {
  QStringList lines;
  for (const BoxText::Line& line : text.Lines()) lines << line.text;
  return lines;
}

QImage Render(const BoxText& text, QPoint at) {
  // The image is 20 pixels larger than the text each way. Drawn at (7, 3), the text still has 13
  // pixels free on the right and 17 below, so stray pixels there are seen too.
  QImage image(text.Size() + QSize(20, 20), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  text.Draw(painter, at);
  return image;
}

}  // namespace

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once per row.
// A column name must match its QFETCH variable exactly.
class BoxTextTest : public QObject {
  Q_OBJECT

 private slots:
  void linesAndMarkers_data();
  void linesAndMarkers();
  void tabStops_data();
  void tabStops();
  void drawnUnderlineAndTabs_data();
  void drawnUnderlineAndTabs();
  void wrapping_data();
  void wrapping();
  void unitsOfAFont();
};

void BoxTextTest::linesAndMarkers_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QList<QPoint>>("underlined");  // (line, index in the shown line)

  QTest::newRow("marker") << "a&bc" << QStringList{"abc"} << QList<QPoint>{{0, 1}};
  QTest::newRow("double marker") << "a&&b" << QStringList{"a&b"} << QList<QPoint>{};
  QTest::newRow("trailing marker") << "ab&" << QStringList{"ab"} << QList<QPoint>{};
  // Read from the left: "&a" marks index 0, "&&" becomes a plain "&" at index 1, and "&b" marks
  // index 2.
  QTest::newRow("mixed") << "&a&&&b" << QStringList{"a&b"} << QList<QPoint>{{0, 0}, {0, 2}};
  // The first two pair up into a plain "&"; the third has nothing to mark and vanishes.
  QTest::newRow("double then trailing") << "&&&" << QStringList{"&"} << QList<QPoint>{};
  // The "2" has index 7: four letters, a blank, the quote and the "1" come before it.
  QTest::newRow("from a value") << "Wert \"1&2\" kann nicht umgewandelt werden!"
                                << QStringList{"Wert \"12\" kann nicht umgewandelt werden!"}
                                << QList<QPoint>{{0, 7}};
  QTest::newRow("CR LF") << "eins\r\nzwei\r\ndrei" << QStringList{"eins", "zwei", "drei"}
                         << QList<QPoint>{};
  QTest::newRow("marker on the second line")
      << "eins\r\nzw&ei" << QStringList{"eins", "zwei"} << QList<QPoint>{{1, 2}};
  // The marker is dropped at the break and does not carry over to the "b" on the next line.
  QTest::newRow("marker before a break") << "a&\r\nb" << QStringList{"a", "b"} << QList<QPoint>{};
  QTest::newRow("empty line") << "a\r\n\r\nb" << QStringList{"a", "", "b"} << QList<QPoint>{};
  QTest::newRow("lone LF") << "a\nb" << QStringList{"a", "b"} << QList<QPoint>{};
  QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"} << QList<QPoint>{};
}

void BoxTextTest::linesAndMarkers() {
  QFETCH(QString, source);
  QFETCH(QStringList, lines);
  QFETCH(QList<QPoint>, underlined);

  const QFont font = TestFont();
  const QFontMetrics metrics(font);
  const BoxText text(source, font, kNoWrap, TabWidth(font));
  QCOMPARE(TextsOf(text), lines);
  QList<QPoint> got;
  for (int i = 0; i < text.Lines().size(); ++i) {
    // The lists are compared in order, so the marks of a line must come in ascending order.
    for (const int u : text.Lines()[i].underlined) got << QPoint(i, u);
  }
  QCOMPARE(got, underlined);

  // Measured as shown: the markers take no room.
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // An empty line adds no width but a full line height: "a", "", "b" is three lines high.
  QCOMPARE(text.Size(), QSize(width, static_cast<int>(lines.size()) * metrics.height()));
  // What a screen reader reads is the text as shown.
  QCOMPARE(text.ShownText(), lines.join(u'\n'));
}

void BoxTextTest::tabStops_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<int>("stops");  // tab stops passed before "after"
  QTest::addColumn<QString>("after");

  QTest::newRow("x tab y") << "x\ty" << 1 << "y";
  QTest::newRow("tab first") << "\ty" << 1 << "y";
  // The second tab starts exactly on a stop and must still move on to the next one. With a tab of
  // 56 and a "y" 8 wide, the width is 2 * 56 + 8 = 120.
  QTest::newRow("two tabs") << "x\t\ty" << 2 << "y";
  // A tab at the end counts towards the width although nothing follows it.
  QTest::newRow("tab last") << "x\t" << 1 << "";
  QTest::newRow("marker before the tab") << "&x\ty" << 1 << "y";
  // Each line's stops start at its own left edge.
  QTest::newRow("second line") << "xxxxx\r\n\ty" << 1 << "y";
}

void BoxTextTest::tabStops() {
  QFETCH(QString, source);
  QFETCH(int, stops);
  QFETCH(QString, after);

  const QFont font = TestFont();
  const QFontMetrics metrics(font);
  const int tab = TabWidth(font);
  // The expected widths need this: text before a tab must end short of the first stop, and in the
  // "second line" row the five letters must not be the widest line.
  QVERIFY(metrics.horizontalAdvance(QStringLiteral("xxxxx")) < tab);
  const BoxText text(source, font, kNoWrap, tab);
  QCOMPARE(text.Size().width(), stops * tab + metrics.horizontalAdvance(after));
}

void BoxTextTest::drawnUnderlineAndTabs_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("plain");  // the same without the marker
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("before");  // what precedes the marked character
  QTest::addColumn<bool>("afterTab");   // before ends with a tab
  QTest::addColumn<QString>("marked");

  QTest::newRow("a&bc") << "a&bc"
                        << "abc" << 0 << "a" << false << "b";
  QTest::newRow("after a tab") << "x\t&yz"
                               << "x\tyz" << 0 << "x\t" << true << "y";
  QTest::newRow("second line") << "x\r\nu&vw"
                               << "x\r\nuvw" << 1 << "u" << false << "v";
}

// Drawn at an offset: the only pixels a marker adds are the underline one
// pixel below the baseline, exactly under the marked character; tab stops
// move with the text.
void BoxTextTest::drawnUnderlineAndTabs() {
  QFETCH(QString, source);
  QFETCH(QString, plain);
  QFETCH(int, line);
  QFETCH(QString, before);
  QFETCH(bool, afterTab);
  QFETCH(QString, marked);

  const QFont font = TestFont();
  const QFontMetrics metrics(font);
  const int tab = TabWidth(font);
  const BoxText with_marker(source, font, kNoWrap, tab);
  const BoxText without(plain, font, kNoWrap, tab);
  // Not zero, so tab stops counted from the image's edge instead of the text's would show up as a
  // shift.
  const QPoint at(7, 3);
  const QImage drawn = Render(with_marker, at);
  const QImage reference = Render(without, at);
  QCOMPARE(drawn.size(), reference.size());

  // The advance of a string with a tab in it would not give the stop. As "x" is narrower than one
  // tab, the marked character starts at the first stop.
  const int from = at.x() + (afterTab ? tab : metrics.horizontalAdvance(before));
  // The last pixel belongs to the underline, hence the - 1.
  const int to = from + metrics.horizontalAdvance(marked) - 1;
  const int y = at.y() + line * metrics.height() + metrics.ascent() + 1;
  for (int py = 0; py < drawn.height(); ++py) {
    for (int px = 0; px < drawn.width(); ++px) {
      // Where the underline crosses a descender, as under the marked "y", black is expected all
      // the same.
      const bool underline = py == y && px >= from && px <= to;
      const QRgb want = underline ? qRgb(0, 0, 0) : reference.pixel(px, py);
      if (drawn.pixel(px, py) != want) {
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): underline %3..%4 at row %5")
                             .arg(px)
                             .arg(py)
                             .arg(from)
                             .arg(to)
                             .arg(y)));
      }
    }
  }

  // The same text drawn at the origin is the same picture, shifted.
  const QImage at_origin = Render(without, QPoint(0, 0));
  // Both copies are cut to the text's own size, so the differing margins do not count.
  QCOMPARE(reference.copy(QRect(at, without.Size())),
           at_origin.copy(QRect(QPoint(), without.Size())));
}

void BoxTextTest::wrapping_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("wrapAt");  // the wrap width is this text's width
  QTest::addColumn<int>("less");        // ... less this many pixels
  QTest::addColumn<QStringList>("lines");

  const QString giant = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
  QTest::newRow("exactly as wide fits") << "wort wort wort"
                                        << "wort wort wort" << 0 << QStringList{"wort wort wort"};
  // The wrap width is inclusive: the row above fits exactly, and one pixel less sends the last
  // word down.
  QTest::newRow("one pixel less breaks")
      << "wort wort wort"
      << "wort wort wort" << 1 << QStringList{"wort wort", "wort"};
  QTest::newRow("two words per line")
      << "wort wort wort wort wort"
      << "wort wort" << 0 << QStringList{"wort wort", "wort wort", "wort"};
  QTest::newRow("one word per line") << "wort wort wort"
                                     << "wort wort" << 1 << QStringList{"wort", "wort", "wort"};
  // All three blanks vanish at the break; neither line keeps one at its end or start.
  QTest::newRow("blanks at a break go") << "wort   wort"
                                        << "wort" << 0 << QStringList{"wort", "wort"};
  // A word is not split, so the line may be wider than the wrap width.
  QTest::newRow("one long word keeps its width") << giant << "Donau" << 0 << QStringList{giant};
  QTest::newRow("a long word between short ones")
      << ("a " + giant + " b") << "a b" << 0 << QStringList{"a", giant, "b"};
  // The "wort" left over from the first paragraph is not joined with the second, though both would
  // fit on one line.
  QTest::newRow("paragraphs wrap on their own")
      << "wort wort wort\r\nwort"
      << "wort wort" << 0 << QStringList{"wort wort", "wort", "wort"};
  QTest::newRow("an error message")
      << "Wert \"123456789012345\" kann nicht umgewandelt werden!"
      << "Wert \"123456789012345\" kann nicht" << 0
      << QStringList{"Wert \"123456789012345\" kann nicht", "umgewandelt werden!"};
}

void BoxTextTest::wrapping() {
  QFETCH(QString, source);
  QFETCH(QString, wrapAt);
  QFETCH(int, less);
  QFETCH(QStringList, lines);

  const QFont font = TestFont();
  const QFontMetrics metrics(font);
  const int wrap = metrics.horizontalAdvance(wrapAt) - less;
  const BoxText text(source, font, wrap, TabWidth(font));
  QCOMPARE(TextsOf(text), lines);

  int widest = 0;
  for (const QString& line : lines) {
    const int width = metrics.horizontalAdvance(line);
    // Only a line without a blank, that is a single word, may exceed the wrap width.
    QVERIFY2(width <= wrap || !line.contains(u' '), qPrintable(line));
    widest = std::max(widest, width);
  }
  // The text is as wide as its widest line, not as the wrap width: narrower after a break, wider
  // with a long word.
  QCOMPARE(text.Size(), QSize(widest, static_cast<int>(lines.size()) * metrics.height()));
}

// w is the width of the 52 letters in one run divided by 52, rounded down,
// not the font's own average width; h is the line height.
void BoxTextTest::unitsOfAFont() {
  for (const int pixels : {11, 13, 16, 20}) {
    QFont font = TestFont();
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const BoxUnits units = MeasureBoxUnits(metrics);
    // These bounds pin down the rounded quotient: for 400 pixels of letters only 7 passes, as 364
    // <= 400 < 416.
    QVERIFY2(52 * units.char_width <= letters && letters < 52 * (units.char_width + 1),
             qPrintable(QStringLiteral("%1 px: w %2, letters %3")
                            .arg(pixels)
                            .arg(units.char_width)
                            .arg(letters)));
    QCOMPARE(units.char_height, metrics.height());
  }
}

// Measuring fonts needs a running application object, which this main creates before the tests
// run.
QTEST_MAIN(BoxTextTest)
#include "box_text_test.moc"

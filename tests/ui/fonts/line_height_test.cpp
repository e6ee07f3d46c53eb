// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's line height from the font's own tables: the rounding rule on
// exact table values (those of DejaVu Sans 2.37 and Liberation Sans 2.1),
// and the installed fonts read through it, whatever Qt's own metrics say.
#include "line_height.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using umr::ui::LineHeight;
using umr::ui::LineHeightOf;
using umr::ui::VerticalMetrics;

namespace {

// OS/2 usWinAscent, usWinDescent, units per em.
constexpr VerticalMetrics kDejaVuSans{1901, 483, 2048};
constexpr VerticalMetrics kLiberationSans{1854, 434, 2048};

}  // namespace

Q_DECLARE_METATYPE(VerticalMetrics)

class LineHeightTest : public QObject {
  Q_OBJECT

 private slots:
  void roundsAscentAndDescentEachVia26Dot6_data();
  void roundsAscentAndDescentEachVia26Dot6();
  void installedFontsByTheirTables_data();
  void installedFontsByTheirTables();
};

// Rows where the rounding rule decides: DejaVu Sans at 21 px has an ascent
// of 19.4927 px, 19.5 in 1/64 (Qt 6.11 cuts it to 19.484: 24); at 22 px
// ascent and descent both round up; Liberation Sans at 16 px, whose
// descent of 3.39 rounds down.
void LineHeightTest::roundsAscentAndDescentEachVia26Dot6_data() {
  QTest::addColumn<VerticalMetrics>("metrics");
  QTest::addColumn<double>("pixels");
  QTest::addColumn<int>("height");
  // clang-format off
  QTest::newRow("DejaVu 11")      << kDejaVuSans     << 11.0 << 13;
  QTest::newRow("DejaVu 20")      << kDejaVuSans     << 20.0 << 24;
  QTest::newRow("DejaVu 21")      << kDejaVuSans     << 21.0 << 25;
  QTest::newRow("DejaVu 22")      << kDejaVuSans     << 22.0 << 25;
  QTest::newRow("DejaVu 25")      << kDejaVuSans     << 25.0 << 29;
  QTest::newRow("Liberation 11")  << kLiberationSans << 11.0 << 12;
  QTest::newRow("Liberation 16")  << kLiberationSans << 16.0 << 17;
  QTest::newRow("Liberation 21")  << kLiberationSans << 21.0 << 23;
  QTest::newRow("Liberation 26")  << kLiberationSans << 26.0 << 30;
  // clang-format on
}

void LineHeightTest::roundsAscentAndDescentEachVia26Dot6() {
  QFETCH(VerticalMetrics, metrics);
  QFETCH(double, pixels);
  QFETCH(int, height);
  QCOMPARE(LineHeightOf(metrics, pixels), height);
}

void LineHeightTest::installedFontsByTheirTables_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<int>("height");
  QTest::newRow("DejaVu Sans 21") << "DejaVu Sans" << 21 << 25;
  QTest::newRow("DejaVu Sans 22") << "DejaVu Sans" << 22 << 25;
}

void LineHeightTest::installedFontsByTheirTables() {
  QFETCH(QString, family);
  QFETCH(int, pixels);
  QFETCH(int, height);
  // fonts-dejavu-core is one of the build's test dependencies.
  QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + " is not installed"));
  QFont font(family);
  font.setPixelSize(pixels);
  QCOMPARE(QFontInfo(font).family(), family);
  QCOMPARE(LineHeight(font), height);
  font.setBold(true);
  QCOMPARE(LineHeight(font), height);
}

QTEST_MAIN(LineHeightTest)
#include "line_height_test.moc"

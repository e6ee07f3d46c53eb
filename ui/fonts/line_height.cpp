// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_height.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <cmath>
#include <optional>

namespace umr::ui {
namespace {

// Offsets into the OS/2 table (OpenType, all versions).
constexpr int kFsSelection = 62;
constexpr int kSTypoAscender = 68;
constexpr int kSTypoDescender = 70;
constexpr int kUsWinAscent = 74;
constexpr int kUsWinDescent = 76;
constexpr int kOs2Minimum = 78;
constexpr unsigned kUseTypoMetrics = 1u << 7;

unsigned Unsigned16(const QByteArray& table, int at) {
  return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
}

int Signed16(const QByteArray& table, int at) {
  const unsigned value = Unsigned16(table, at);
  return value >= 0x8000 ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
}

// x to the nearest 1/64, then to the nearest whole number, halves up.
int RoundedVia26Dot6(double x) {
  const double sixty_fourths = std::floor(x * 64.0 + 0.5);
  return static_cast<int>(std::floor(sixty_fourths / 64.0 + 0.5));
}

std::optional<VerticalMetrics> MetricsOf(const QRawFont& font) {
  // Embedded bitmap strikes (EBLC, or Apple's bloc) are drawn, and measured,
  // as they are; their outlines, if any, are placeholders.
  if (!font.fontTable("EBLC").isEmpty() || !font.fontTable("bloc").isEmpty()) return std::nullopt;
  const QByteArray os2 = font.fontTable("OS/2");
  if (os2.size() < kOs2Minimum || font.unitsPerEm() <= 0) return std::nullopt;
  VerticalMetrics metrics;
  metrics.units_per_em = static_cast<int>(font.unitsPerEm());
  if ((Unsigned16(os2, kFsSelection) & kUseTypoMetrics) != 0) {
    metrics.ascent = Signed16(os2, kSTypoAscender);
    metrics.descent = -Signed16(os2, kSTypoDescender);
  } else {
    metrics.ascent = static_cast<int>(Unsigned16(os2, kUsWinAscent));
    metrics.descent = static_cast<int>(Unsigned16(os2, kUsWinDescent));
  }
  return metrics;
}

}  // namespace

int LineHeightOf(const VerticalMetrics& metrics, double pixel_size) {
  const double scale = pixel_size / metrics.units_per_em;
  return RoundedVia26Dot6(metrics.ascent * scale) + RoundedVia26Dot6(metrics.descent * scale);
}

namespace {

struct Measured {
  int line_height;
  double ascent;
};

Measured Measure(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (raw.isValid()) {
    if (const std::optional<VerticalMetrics> metrics = MetricsOf(raw)) {
      const double scale = raw.pixelSize() / metrics->units_per_em;
      return {LineHeightOf(*metrics, raw.pixelSize()),
              std::floor(metrics->ascent * scale * 64.0 + 0.5) / 64.0};
    }
  }
  return {QFontMetrics(font).height(), QFontMetricsF(font).ascent()};
}

// Heights by font key: the radio group asks on every paint, and reading the
// tables copies them out of the font. A font added to the database (the
// classic strikes) may resolve a key to another file: the heights are then
// measured anew.
QHash<QString, Measured>& Known() {
  static QHash<QString, Measured> known;
  static const bool forgets_on_change = [] {
    if (qGuiApp == nullptr) return false;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { known.clear(); });
    return true;
  }();
  if (!forgets_on_change) known.clear();
  return known;
}

const Measured& MeasuredOnce(const QFont& font) {
  QHash<QString, Measured>& known = Known();
  const QString key = font.key();
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  return *known.insert(key, Measure(font));
}

}  // namespace

int LineHeight(const QFont& font) {
  return MeasuredOnce(font).line_height;
}

double TextAscent(const QFont& font) {
  return MeasuredOnce(font).ascent;
}

}  // namespace umr::ui

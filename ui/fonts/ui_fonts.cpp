// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#ifdef UMR_HAVE_CLASSIC_FONT
// Registers the resource "umr_fonts" (ui/fonts/CMakeLists.txt). The build
// already links its object file into every program that uses Umr::fonts;
// calling it here as well keeps the files there even if that changes, and a
// second registration of the same data is ignored. Q_INIT_RESOURCE must be
// used outside any namespace.
static void InitClassicFontResource() {
  Q_INIT_RESOURCE(umr_fonts);
}
#endif

namespace umr::ui {
namespace {

struct SizeFacts {
  int line_height;       // classic strike: ascent + descent
  int character_height;  // the point size in pixels at 96 dpi
};

// 8 pt and 10 pt at 96 pixels per inch are 10.7 and 13.3 px characters,
// whole-pixel 11 and 13; the classic strikes for them are 13 and 16 px high.
constexpr SizeFacts Facts(UiFontSize size) {
  return size == UiFontSize::Small ? SizeFacts{13, 11} : SizeFacts{16, 13};
}

// Keeps the rounding to int defined for absurd scales; no screen draws
// text anywhere near this high.
constexpr double kMaxPixelSize = 4096.0;

struct LoadedStrikes {
  bool loaded = false;
  std::set<int> regular;  // pixel heights registered as "MS Sans Serif"
  std::set<int> bold;
};

LoadedStrikes& State() {
  static LoadedStrikes state;
  return state;
}

int ScaledPixels(int pixels, double scale) {
  if (!std::isfinite(scale) || scale <= 0.0) scale = 1.0;
  return static_cast<int>(std::lround(std::clamp(pixels * scale, 1.0, kMaxPixelSize)));
}

struct Strike {
  bool bold;
  int pixels;
};

// The names scripts/prepare_font.py writes, one strike per file:
// ms_sans_serif_PIXELS.ttf and ms_sans_serif_bold_PIXELS.ttf. Read by hand:
// a regular expression would load PCRE2 (0.4 MiB) for this alone.
std::optional<Strike> StrikeOfFile(QStringView name) {
  const QStringView prefix = u"ms_sans_serif_";
  const QStringView bold = u"bold_";
  const QStringView suffix = u".ttf";
  if (!name.startsWith(prefix) || !name.endsWith(suffix)) return std::nullopt;
  QStringView rest = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
  const bool is_bold = rest.startsWith(bold);
  if (is_bold) rest = rest.mid(bold.size());
  if (rest.isEmpty() || rest.size() > 4) return std::nullopt;
  int pixels = 0;
  for (const QChar c : rest) {
    if (c < u'0' || c > u'9') return std::nullopt;
    pixels = pixels * 10 + (c.unicode() - u'0');
  }
  return Strike{is_bold, pixels};
}

bool HaveStrike(int pixels) {
  const LoadedStrikes& state = State();
  return state.regular.count(pixels) != 0 && state.bold.count(pixels) != 0;
}

}  // namespace

void LoadUiFonts() {
  LoadedStrikes& state = State();
  // QFontDatabase refuses fonts before the application exists; stay
  // unloaded so that a call after it is created still works.
  if (state.loaded || qGuiApp == nullptr) return;
  state.loaded = true;
#ifdef UMR_HAVE_CLASSIC_FONT
  InitClassicFontResource();
#endif
  const QDir dir(QStringLiteral(":/fonts"));
  const QString family = QString::fromLatin1(kClassicFontFamily);
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    const std::optional<Strike> strike = StrikeOfFile(name);
    if (!strike) continue;
    const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) continue;
    (strike->bold ? state.bold : state.regular).insert(strike->pixels);
  }
}

bool ClassicFontBuiltIn() {
#ifdef UMR_HAVE_CLASSIC_FONT
  return true;
#else
  return false;
#endif
}

bool HaveClassicFont() {
  return UsesClassicFont(1.0);
}

bool UsesClassicFont(double scale) {
  // The strikes are drawn one font pixel per device pixel; under high-DPI
  // scaling (device pixel ratio 2) Qt would draw them at half size, spaced
  // out. The scalable font keeps the text sharp and in proportion there.
  if (qGuiApp != nullptr && QGuiApplication::primaryScreen() != nullptr &&
      QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0) {
    return false;
  }
  return HaveStrike(ScaledPixels(Facts(UiFontSize::Small).line_height, scale)) &&
         HaveStrike(ScaledPixels(Facts(UiFontSize::Large).line_height, scale));
}

QFont UiFont(UiFontSize size, bool bold, double scale) {
  if (!UsesClassicFont(scale)) return FallbackUiFont(size, bold, scale);
  QFont font(QString::fromLatin1(kClassicFontFamily));
  // Qt snaps any pixel size of a bitmap family to the nearest strike;
  // asking for the strike height itself makes the choice explicit.
  font.setPixelSize(ScaledPixels(Facts(size).line_height, scale));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Should a scalable font of the same name be installed, take the strikes.
  // Font merging stays on, so a character the font lacks still shows.
  font.setStyleStrategy(QFont::PreferBitmap);
  return font;
}

QFont FallbackUiFont(UiFontSize size, bool bold, double scale) {
  QFont font(FallbackFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(ScaledPixels(Facts(size).character_height, scale));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Unhinted outlines draw the same pixels on every FreeType release; the
  // light auto-hinter that fontconfig asks for by default does not
  // (FreeType 2.14 moves the dots of a bold "i" at 21 px by a row).
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString FallbackFamily() {
  const QString liberation = QStringLiteral("Liberation Sans");
  return QFontDatabase::hasFamily(liberation) ? liberation : QStringLiteral("DejaVu Sans");
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two text sizes. Wine's bitmap "MS Sans Serif" (Debian
// package fonts-wine) is split per strike and emboldened at build time and
// embedded as Qt resources under ":/fonts"; without it the window uses a
// scalable sans font of the same character height.
//
// Bold classic text here is the bitmap OR-ed with itself one pixel to the
// right, each glyph one pixel wider. The classic desktop also counted one
// overhang pixel per emboldened text run, so a label's width is the
// QFontMetrics advance plus 1 for bold "MS Sans Serif" (the label adds it).
#pragma once

#include <QFont>
#include <QString>

namespace umr::ui {

inline constexpr const char* kClassicFontFamily = "MS Sans Serif";

enum class UiFontSize {
  Small,  // 8 pt: character height 11 px, line height 13 px at 96 dpi
  Large,  // 10 pt: character height 13 px, line height 16 px at 96 dpi
};

// Registers the embedded font files with QFontDatabase. Needs a
// QGuiApplication; later calls do nothing.
void LoadUiFonts();

// Whether this build embedded the classic font files (fonts-wine and
// python3-fonttools were there at configure time).
bool ClassicFontBuiltIn();

// Whether LoadUiFonts registered the classic font in the strikes of both
// sizes at scale 1, regular and bold.
bool HaveClassicFont();

// Whether UiFont uses the classic font at this scale. Only the strikes
// 13, 16 and 20 px exist, so the classic font is used only where both
// sizes land on one (scale about 1: 13/16 px; about 1.25, i.e. 120 dpi:
// 16/20 px, the classic desktop's "large fonts"). Anywhere else both sizes
// use the fallback, so that the window never mixes the two families; so do
// screens with a device pixel ratio other than 1.
bool UsesClassicFont(double scale = 1.0);

// The font for one size. scale is the screen's pixels per 96-dpi pixel; a
// scale that is not a positive finite number counts as 1. Classic: pixel
// size = round(line height * scale), a strike height. Fallback: pixel size
// = round(character height * scale), see FallbackUiFont.
QFont UiFont(UiFontSize size, bool bold, double scale = 1.0);

// The scalable fallback, unhinted: "Liberation Sans" when installed (metrics of
// Arial, the classic font's scalable stand-in), else "DejaVu Sans".
QFont FallbackUiFont(UiFontSize size, bool bold, double scale = 1.0);
QString FallbackFamily();

}  // namespace umr::ui

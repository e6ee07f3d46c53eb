// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The height of a line of text in whole pixels, as the window lays itself
// out by it: from the font file's own tables, not from the toolkit's
// metrics, whose rounding changes between Qt versions (DejaVu Sans at
// 21 px: 25 on Qt 6.4 and 6.8, 24 on Qt 6.11), so that the window has the
// same geometry on every Qt.
#pragma once

#include <QFont>

namespace umr::ui {

// A scalable font's ascent and descent in font units: the OS/2 table's
// usWinAscent and usWinDescent, or its typographic ascender and descender
// where fsSelection bit 7 (USE_TYPO_METRICS) asks for those.
struct VerticalMetrics {
  int ascent = 0;
  int descent = 0;  // positive: below the baseline
  int units_per_em = 0;
};

// Ascent and descent scaled to pixel_size, each rounded to FreeType's 26.6
// fixed point (1/64 pixel) and then to whole pixels, half up; their sum.
// The classic desktop toolkit's rule, and the height Qt 6.4 and 6.8 give.
int LineHeightOf(const VerticalMetrics& metrics, double pixel_size);

// The line height of font as it resolves here: from its tables where it is
// a scalable font with an OS/2 table; a bitmap strike's own height (exact
// integers, no rounding) otherwise.
int LineHeight(const QFont& font);

// How far below a line's top its baseline lies, in pixels, as Qt 6.4 and
// 6.8 place it: the ascent from the font's tables rounded to 1/64 pixel
// (Qt 6.11 truncates it, which for DejaVu Sans at 21 px, 19.4927, puts the
// glyphs a row higher); a bitmap strike's own ascent.
double TextAscent(const QFont& font);

}  // namespace umr::ui

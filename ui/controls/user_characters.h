// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Characters as the user sees them: a letter with its combining accents, an
// emoji (two UTF-16 code units, or several joined) each count as one and are
// never cut in half.
#pragma once

#include <QString>
#include <QStringView>

namespace umr::ui {

// The number of user-perceived characters (grapheme clusters) in text.
int UserCharacterCount(QStringView text);

// text up to its first line break (LF, CR, VT, FF, NEL, U+2028, U+2029).
QString FirstLine(const QString& text);

}  // namespace umr::ui

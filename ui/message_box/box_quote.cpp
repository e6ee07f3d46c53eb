// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_quote.h"

#include <QList>
#include <QString>

#include "unicode_categories.h"

namespace umr::ui {

std::string BoxQuoteFrontEnd::Quoted(std::string_view text) const {
  const QString quote = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString shown = QString(QChar(0x2068));
  for (const uint value : quote.toUcs4()) {
    const auto code = static_cast<char32_t>(value);
    // Format characters (Unicode Cf) and the line and paragraph separators
    // (Zl, Zp) would reorder, hide or break the message around the quote:
    // they show as escapes, from the same table as umrechnen's.
    if (InRanges(kFormatAndSeparatorCharacters, code)) {
      shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    } else {
      shown += QString::fromUcs4(&code, 1);
    }
  }
  shown += QChar(0x2069);
  return shown.toStdString();
}

}  // namespace umr::ui

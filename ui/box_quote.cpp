// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_quote.h"

#include <QList>
#include <QString>

namespace umr::ui {
namespace {

// Puts text between the isolates U+2068 and U+2069, so that its direction cannot reorder the words
// around it. Format characters inside are spelled out, since a U+2069 in the text would end the
// isolate early.
bool IsFormatCharacter(char32_t code) {
  return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF || code == 0x061C;
}

}  // namespace

std::string BoxQuoteFrontEnd::Quoted(std::string_view text) const {
  const QString quote = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString shown = QString(QChar(0x2068));
  for (const uint value : quote.toUcs4()) {
    const auto code = static_cast<char32_t>(value);
    if (IsFormatCharacter(code)) {
      shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    } else {
      shown += QString::fromUcs4(&code, 1);
    }
  }
  shown += QChar(0x2069);
  return shown.toStdString();
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_characters.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace umr::ui {

// Counts text in grapheme clusters and cuts it at its first line break.
int UserCharacterCount(QStringView text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  // The finder starts at 0 and returns -1 past the end, so empty text counts 0.
  int count = 0;
  while (boundaries.toNextBoundary() > 0) ++count;
  return count;
}

QString FirstLine(const QString& text) {
  const auto is_break = [](QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == 0x85 || u == 0x2028 ||
           u == 0x2029;
  };
  // Without a break the search ends at cend and the whole text is kept.
  return text.left(std::find_if(text.cbegin(), text.cend(), is_break) - text.cbegin());
}

}  // namespace umr::ui

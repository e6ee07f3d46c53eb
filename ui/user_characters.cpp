// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_characters.h"

#include <QTextBoundaryFinder>

namespace umr::ui {

// Counts and cuts text by graphemes, so that a letter with its combining accents is one character,
// and cuts a text at its first line break.
int UserCharacterCount(QStringView text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (boundaries.toNextBoundary() > 0) ++count;
  return count;
}

QString FirstUserCharacters(const QString& text, int count) {
  if (count <= 0) return {};
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  for (int i = 0; i < count; ++i) {
    const qsizetype next = boundaries.toNextBoundary();
    // The text has no more than count characters, so it is returned whole.
    if (next < 0) return text;
    end = next;
  }
  return text.left(end);
}

QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    switch (text[i].unicode()) {
      case 0x0A: case 0x0B: case 0x0C: case 0x0D:
      case 0x85: case 0x2028: case 0x2029:
        // The break itself is dropped, so CR LF needs no case of its own: "ab", CR, LF, "cd" gives
        // "ab".
        return text.left(i);
      default: break;
    }
  }
  return text;
}

}  // namespace umr::ui

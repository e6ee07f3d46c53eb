// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace umr::ui {
namespace {

// Splits the source at line breaks (CR LF, and a lone CR or LF as well) and
// resolves the ampersand markers of each piece.
QList<BoxText::Line> Paragraphs(const QString& source) {
  QList<BoxText::Line> paragraphs(1);
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < source.size() && source[i + 1] == u'\n') ++i;
      paragraphs.append(BoxText::Line{});
      continue;
    }
    BoxText::Line& line = paragraphs.last();
    if (c == u'&') {
      if (i + 1 == source.size()) break;  // a marker with nothing to mark
      const QChar next = source[i + 1];
      if (next == u'\r' || next == u'\n') continue;
      ++i;
      if (next != u'&') line.underlined.append(static_cast<int>(line.text.size()));
      line.text += next;
      continue;
    }
    line.text += c;
  }
  return paragraphs;
}

// The piece [from, to) of a line, with its underline indices shifted.
BoxText::Line Slice(const BoxText::Line& line, qsizetype from, qsizetype to) {
  BoxText::Line part{line.text.mid(from, to - from), {}};
  for (const int u : line.underlined) {
    if (u >= from && u < to) part.underlined.append(static_cast<int>(u - from));
  }
  return part;
}

}  // namespace

BoxText::BoxText(const QString& source, const QFont& font, int wrap_width, int tab_width)
    : font_(font), tab_width_(std::max(1, tab_width)) {
  for (const Line& paragraph : Paragraphs(source)) AddParagraph(paragraph, wrap_width);
  int width = 0;
  for (const Line& line : lines_) width = std::max(width, Width(line.text));
  size_ = QSize(width, static_cast<int>(lines_.size()) * QFontMetrics(font_).height());
}

// Width as drawn: tabs advance to the next multiple of the tab width.
int BoxText::Width(const QString& line) const {
  const QFontMetrics metrics(font_);
  int x = 0;
  const QStringList pieces = line.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) x = (x / tab_width_ + 1) * tab_width_;
    x += metrics.horizontalAdvance(pieces[i]);
  }
  return x;
}

// Greedy word wrapping between words (at blanks); the blanks at a break are
// dropped, a word that alone is wider than the wrap width stays whole.
void BoxText::AddParagraph(const Line& paragraph, int wrap_width) {
  const QString& text = paragraph.text;
  qsizetype start = 0;
  while (true) {
    qsizetype end = text.size();
    if (Width(text.mid(start)) > wrap_width) {
      // The longest run of whole words from start that fits; at least one word.
      qsizetype fits = -1;
      for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] != u' ' || i == start) continue;
        if (Width(text.mid(start, i - start)) > wrap_width) break;
        fits = i;
      }
      if (fits < 0) {
        fits = text.indexOf(u' ', start + 1);
        if (fits < 0) fits = text.size();
      }
      end = fits;
    }
    lines_.append(Slice(paragraph, start, end));
    if (end >= text.size()) return;
    start = end;
    while (start < text.size() && text[start] == u' ') ++start;
    if (start >= text.size()) return;
  }
}

QString BoxText::ShownText() const {
  QStringList lines;
  for (const Line& line : lines_) lines << line.text;
  return lines.join(u'\n');
}

void BoxText::Draw(QPainter& painter, QPoint top_left) const {
  painter.setFont(font_);
  const QFontMetrics metrics(font_);
  int y = top_left.y();
  for (const Line& line : lines_) {
    int x = top_left.x();
    const int baseline = y + metrics.ascent();
    const QStringList pieces = line.text.split(u'\t');
    qsizetype offset = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) x = top_left.x() + ((x - top_left.x()) / tab_width_ + 1) * tab_width_;
      const QString& piece = pieces[i];
      painter.drawText(QPoint(x, baseline), piece);
      for (const int u : line.underlined) {
        if (u < offset || u >= offset + piece.size()) continue;
        const int from = x + metrics.horizontalAdvance(piece.left(u - offset));
        const int width = metrics.horizontalAdvance(piece[u - offset]);
        painter.drawLine(from, baseline + 1, from + width - 1, baseline + 1);
      }
      x += metrics.horizontalAdvance(piece);
      offset += piece.size() + 1;
    }
    y += metrics.height();
  }
}

}  // namespace umr::ui

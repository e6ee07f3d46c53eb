// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a message box, measured and drawn by the same rules: word
// wrapping at a given width (a word wider than that keeps its own width),
// a CR LF pair starting a new line, tabs to stops every eight average
// character widths, and "&" as a marker: not shown, the next character
// underlined, "&&" showing one "&".
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;

namespace umr::ui {

class BoxText {
 public:
  struct Line {
    QString text;           // as shown: markers removed, tabs kept
    QList<int> underlined;  // indices into text
  };

  BoxText(const QString& source, const QFont& font, int wrap_width, int tab_width);

  const QList<Line>& Lines() const { return lines_; }
  QSize Size() const { return size_; }
  // What a screen reader should read: the text as shown, one line per line.
  QString ShownText() const;

  void Draw(QPainter& painter, QPoint top_left) const;

 private:
  int Width(const QString& line) const;
  void AddParagraph(const Line& paragraph, int wrap_width);

  QFont font_;
  int tab_width_;
  QList<Line> lines_;
  QSize size_;
};

}  // namespace umr::ui

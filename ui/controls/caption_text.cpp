// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_text.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "line_height.h"

namespace umr::ui {

AccessKeyCaption ParseAccessKeyCaption(const QString& caption) {
  AccessKeyCaption parsed;
  parsed.text.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      parsed.text += caption[i];
      continue;
    }
    if (++i == caption.size()) break;  // a closing "&" is dropped
    if (caption[i] != u'&') parsed.underlined = static_cast<int>(parsed.text.size());
    parsed.text += caption[i];
  }
  return parsed;
}

namespace {

void DrawOnce(QPainter& painter, QPointF top_left, const AccessKeyCaption& caption,
              const QColor& colour) {
  const QFont font = painter.font();
  const QFontMetricsF metrics(font);
  // The baseline as a one-line drawText(rect, AlignTop) put it on Qt 6.4:
  // the top plus the font's ascent, rounded to a whole pixel (the classic
  // strikes' ascent is whole already; the radio items' tops are not).
  const qreal baseline = std::floor(top_left.y() + TextAscent(font) + 0.5);
  QTextLayout layout(caption.text, font, painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  painter.setPen(colour);
  painter.drawText(QPointF(top_left.x(), baseline), caption.text);
  if (caption.underlined < 0 || !line.isValid()) return;

  // The underline as Qt up to 6.8 drew it (QPainter's text decoration): a
  // flat-capped line lineWidth thick from the key's left edge to its right
  // edge, whole pixels; its centre ceil(underlinePos) + 0.5 below the
  // baseline but no lower than half a pixel above the descent's end.
  const qreal x0 = std::floor(top_left.x() + line.cursorToX(caption.underlined));
  const qreal x1 = std::floor(top_left.x() + line.cursorToX(caption.underlined + 1));
  const qreal offset_wanted = std::ceil(metrics.underlinePos()) + 0.5;
  const qreal offset = metrics.underlinePos() <= metrics.descent()
                           ? std::min(offset_wanted, metrics.descent() - 0.5)
                           : offset_wanted;
  QPen pen(colour, metrics.lineWidth(), Qt::SolidLine, Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QLineF(x0, baseline + offset, x1, baseline + offset));
}

}  // namespace

void DrawCaption(QPainter& painter, QPointF top_left, const QString& caption, const QPalette& pal,
                 bool enabled, QPalette::ColorRole role, const QStyle* style) {
  const AccessKeyCaption parsed = ParseAccessKeyCaption(caption);
  if (parsed.text.isEmpty()) return;
  painter.save();
  if (!enabled && style != nullptr && style->styleHint(QStyle::SH_EtchDisabledText)) {
    DrawOnce(painter, top_left + QPointF(1, 1), parsed, pal.color(QPalette::Light));
  }
  DrawOnce(painter, top_left, parsed, pal.color(role));
  painter.restore();
}

}  // namespace umr::ui

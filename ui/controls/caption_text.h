// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line caption whose "&" marks its access key, drawn where Qt 6.4 and
// 6.8 drew it with QStyle::drawItemText: the glyphs on an explicit baseline
// (the box's top plus the font's ascent), the access key's underline drawn
// here by the rule those versions used. Qt 6.11 draws a 2-pixel underline
// half a pixel higher (its offset grew with the pen width), which for the
// classic strikes is one pixel row higher.
#pragma once

#include <QPalette>
#include <QPointF>
#include <QString>

class QPainter;
class QStyle;

namespace umr::ui {

struct AccessKeyCaption {
  QString text;         // without the marks; "&&" stands for one "&"
  int underlined = -1;  // index into text of the access key, -1 for none
};

AccessKeyCaption ParseAccessKeyCaption(const QString& caption);

// Draws caption in painter's font with its line box's top-left corner at
// top_left (its baseline at top_left.y() plus the font's ascent, rounded
// to a whole pixel as Qt 6.4's drawItemText rounded it), in pal's
// role colour; disabled, etched as style draws disabled text (the highlight
// colour one pixel right of and below it first).
void DrawCaption(QPainter& painter, QPointF top_left, const QString& caption, const QPalette& pal,
                 bool enabled, QPalette::ColorRole role, const QStyle* style);

}  // namespace umr::ui

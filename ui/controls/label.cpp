// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <cmath>

#include "line_height.h"
#include "system_colours.h"

namespace umr::ui {
namespace {

// Paints a single line of caption text over a filled background and keeps the widget sized to that
// text. sizeHint measures and paintEvent draws with these same flags, so tabs and '&' marks count
// alike in both. A new caption or font passes through FitToText.
constexpr int kTextFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The classic desktop emboldens bitmap text by drawing it twice, one pixel
// apart, and counts that pixel in the text's width.
int BoldOverhang(const QFont& font) {
  // QFontInfo describes the font actually matched, not the one asked for, so a substituted family
  // gets no extra pixel.
  const QFontInfo info(font);
  return info.bold() && info.family() == QLatin1String("MS Sans Serif") ? 1 : 0;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  // Qt no longer clears the background first, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  FitToText();
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  FitToText();
  update();
}

QSize TLabel::sizeHint() const {
  const QSize text = fontMetrics().size(kTextFlags, caption_);
  return {text.width() + BoldOverhang(font()), LineHeight(font())};
}

void TLabel::FitToText() {
  resize(sizeHint());
  setAccessibleName(QString(caption_).remove(QLatin1Char('&')));
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), BtnFace(palette()));
  painter.setPen(WindowText(palette()));
  // On the baseline the window's own ascent gives, as every Qt version
  // places it (Qt 6.11 alone would draw scalable text a row higher).
  if (!caption_.contains(u'&') && !caption_.contains(u'\t')) {
    painter.drawText(QPointF(0, std::floor(TextAscent(font()) + 0.5)), caption_);
  } else {
    painter.drawText(rect(), kTextFlags, caption_);
  }
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FitToText();
  QWidget::changeEvent(event);
}

}  // namespace umr::ui

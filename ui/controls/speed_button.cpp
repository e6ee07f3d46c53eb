// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speed_button.h"

#include <qdrawutil.h>

#include <QPainter>

#include "button_content.h"
#include "system_colours.h"

namespace umr::ui {
namespace {
// Draws a push button that holds just a picture: the frame first, then the glyph where
// PlaceButtonContent puts it. SetGlyph stores the pixmap and requests a repaint, while the pressed
// look is read from isDown at each paint.
constexpr int kFrame = 2;  // the classic 3-D frame is two pixels wide
}

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGlyph(const QPixmap& picture) {
  glyph_ = picture;
  update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool down = isDown();
  const QBrush face(BtnFace(palette()));
  qDrawWinButton(&painter, rect(), palette(), down, &face);
  const QSize content = size() - QSize(2 * kFrame, 2 * kFrame);
  const ButtonContentPlaces places =
      PlaceButtonContent(content, glyph_.deviceIndependentSize().toSize(), QSize());
  const QPoint shift = down ? QPoint(1, 1) : QPoint();
  // The place is relative to the area inside the frame, so the frame's width is added back.
  painter.drawPixmap(QPoint(kFrame, kFrame) + places.picture + shift, glyph_);
}

}  // namespace umr::ui

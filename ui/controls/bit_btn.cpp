// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bit_btn.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "button_content.h"
#include "caption_text.h"
#include "system_colours.h"

namespace umr::ui {
namespace {

constexpr int kFrame = 2;       // the classic 3-D frame is two pixels wide
constexpr int kFocusInset = 4;  // the dotted focus rectangle lies this far inside

}  // namespace

TBitBtn::TBitBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TBitBtn::SetGlyph(const QPixmap& picture) {
  glyph_ = picture;
  update();
}

QSize TBitBtn::CaptionSize() const {
  return fontMetrics().size(Qt::TextShowMnemonic, text());
}

QPoint TBitBtn::PicturePlace() const {
  const QSize content = size() - QSize(2 * kFrame, 2 * kFrame);
  return QPoint(kFrame, kFrame) +
         PlaceButtonContent(content, glyph_.deviceIndependentSize().toSize(), CaptionSize())
             .picture;
}

QPoint TBitBtn::CaptionPlace() const {
  const QSize content = size() - QSize(2 * kFrame, 2 * kFrame);
  return QPoint(kFrame, kFrame) +
         PlaceButtonContent(content, glyph_.deviceIndependentSize().toSize(), CaptionSize())
             .caption;
}

// Qt's own access key handling shows the press for 100 ms and only then
// runs the handler, from a timer that also fires inside a box opened
// meanwhile: a second box, or a conversion behind the first. The only
// shortcut a button owns is its access key.
bool TBitBtn::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void TBitBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const bool down = isDown();
  const bool focused = hasFocus();
  QRect frame = rect();
  if (focused || down) {
    // A focused button is framed in the window-frame colour.
    painter.setPen(WindowFrame(pal));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    frame.adjust(1, 1, -1, -1);
  }
  if (down) {
    // Held down, the button is drawn flat.
    painter.setPen(BtnShadow(pal));
    painter.setBrush(BtnFace(pal));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  } else {
    const QBrush face(BtnFace(pal));
    qDrawWinButton(&painter, frame, pal, false, &face);
  }

  const QPoint shift = down ? QPoint(1, 1) : QPoint();
  painter.drawPixmap(PicturePlace() + shift, glyph_);
  DrawCaption(painter, CaptionPlace() + shift, text(), pal, isEnabled(), QPalette::WindowText,
              style());

  if (focused) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    option.backgroundColor = BtnFace(pal);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

}  // namespace umr::ui

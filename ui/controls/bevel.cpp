// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevel.h"

#include <QPainter>

#include "system_colours.h"

namespace umr::ui {

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

// A lowered box one pixel high: its shadow edges (top, left) are covered by
// the highlight edges (bottom, right) but for the left end.
void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), BtnHighlight(palette()));
  painter.fillRect(QRect(0, 0, 1, height()), BtnShadow(palette()));
}

}  // namespace umr::ui

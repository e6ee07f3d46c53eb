// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit.h"

#include <QFocusEvent>
#include <algorithm>

namespace umr::ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, &TEdit::FollowLength);
}

void TEdit::SetMaxLength(int length) {
  max_length_ = length;
  FollowLength();
}

void TEdit::SetText(const QString& text) {
  setMaxLength(std::max(max_length_, static_cast<int>(text.size())));
  setText(text);
}

void TEdit::FollowLength() {
  setMaxLength(std::max(max_length_, static_cast<int>(text().size())));
}

// Reached other than by a click into it, a field selects its whole text.
void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason &&
      event->reason() != Qt::PopupFocusReason) {
    selectAll();
  }
}

}  // namespace umr::ui

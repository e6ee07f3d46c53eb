// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit.h"

#include <QFocusEvent>
#include <algorithm>

namespace umr::ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, &TEdit::FollowLength);
  HideSelectionWhileInactive();
}

// Within an active window a field that loses the focus loses its selection
// (Qt deselects it), so only the inactive colours need to hide it. The
// field's other colours keep following the desktop's scheme, and these two
// follow its background and text colours on every change.
void TEdit::HideSelectionWhileInactive() {
  QPalette colours = palette();
  const QBrush background = colours.brush(QPalette::Inactive, QPalette::Base);
  const QBrush text = colours.brush(QPalette::Inactive, QPalette::Text);
  if (colours.brush(QPalette::Inactive, QPalette::Highlight) == background &&
      colours.brush(QPalette::Inactive, QPalette::HighlightedText) == text) {
    return;
  }
  colours.setBrush(QPalette::Inactive, QPalette::Highlight, background);
  colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, text);
  setPalette(colours);
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) HideSelectionWhileInactive();
}

void TEdit::SetTypingLimit(int length) {
  typing_limit_ = length;
  FollowLength();
}

void TEdit::ShowWhole(const QString& text) {
  setMaxLength(std::max(typing_limit_, static_cast<int>(text.size())));
  setText(text);
}

void TEdit::FollowLength() {
  // Only an actual change: setMaxLength clears the undo history.
  const int limit = std::max(typing_limit_, static_cast<int>(text().size()));
  if (limit != maxLength()) setMaxLength(limit);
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

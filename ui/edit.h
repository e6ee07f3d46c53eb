// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TEdit: a single-line text field. Its typing limit bounds only what the user
// types or pastes; a text the program writes is shown whole, however long.
// QLineEdit's own setText cuts a text at maxLength: the program writes
// through ShowWhole and limits typing through SetTypingLimit.
// Its height follows its font: line height plus eight thin borders.
// Its selection shows only while it has the focus: while its window is
// inactive (behind a box or another program) the selection is kept but not
// drawn.
#pragma once

#include <QLineEdit>

namespace umr::ui {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  void SetTypingLimit(int length);

  // Replaces the whole text, whatever its length.
  void ShowWhole(const QString& text);

  // The font's line height plus 8 times the thin-border height (one pixel):
  // 24 for a 16-pixel line.
  int FittingHeight() const { return fontMetrics().height() + 8; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Qt draws the selection of an inactive window in the inactive colours:
  // those are made the field's own background and text colours.
  void HideSelectionWhileInactive();
  // QLineEdit cuts every text, also the program's, at its own limit; so that
  // limit follows max(typing limit, current length): a longer text stays whole
  // and the user still cannot make a text longer than allowed. Typing within
  // the limit leaves it, and with it the undo history, alone.
  void FollowLength();
  int typing_limit_ = 32767;
};

}  // namespace umr::ui

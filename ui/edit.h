// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TEdit: a single-line text field. Its typing limit bounds only what the user
// types or pastes, in characters as the user sees them (TypingLimit); a
// text the program writes is shown whole, however long, from its first
// character. QLineEdit's own limit is left at its maximum: it counts UTF-16
// code units, cuts the program's texts, and setting it sets the text again
// (caret to the end, undo history gone).
// Pasted text is taken up to its first line break and cut to what fits,
// whole characters only. The keypad's decimal key types the decimal
// separator in use.
// Its height follows its font: line height plus eight thin borders.
// Its selection shows only while it has the focus: while its window is
// inactive (behind a box or another program) the selection is kept but not
// drawn.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace umr::ui {

class TypingLimit;

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  void SetTypingLimit(int length);

  // Replaces the whole text, whatever its length, and shows it from its
  // start: the caret at 0, nothing selected.
  void ShowWhole(const QString& text);

  // The font's line height plus 8 times the thin-border height (one pixel):
  // 24 for a 16-pixel line.
  int FittingHeight() const { return fontMetrics().height() + 8; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
#if QT_CONFIG(draganddrop)
  void dropEvent(QDropEvent* event) override;
#endif

 private:
  // Qt draws the selection of an inactive window in the inactive colours:
  // those are made the field's own background and text colours.
  void HideSelectionWhileInactive();
  // The text without its selection: what a typed or pasted text keeps.
  QString Kept() const;
  // Runs a change the user makes by adding text under the typing limit.
  template <typename Change>
  void AddedByUser(Change&& change);
  // Pastes the first line of the clipboard (or the X selection), as much of
  // it as fits, as one undo step.
  void Paste(QClipboard::Mode mode);
  // Ends the current undo step, as Qt's own paste does before and after.
  void SeparateUndoStep();
  TypingLimit* limit_;
};

}  // namespace umr::ui

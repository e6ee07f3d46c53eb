// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TEdit: a single-line text field. A text the program writes is shown
// whole, however long, from its first character. Every way text enters it
// (typing, the input method, each kind of paste, drag and drop) takes the
// text up to its first line break, whole characters, within the field's
// own limit (TypingLimit), or nothing: nothing is ever cut. A refused
// change (one that does not fit, or a paste, drop or commit whose first line
// is empty) sounds the bell once and leaves text, caret, selection, undo and
// redo history as they were: it never reaches QLineEdit, whose every
// insertion drops the redo history. QLineEdit's
// own limit is left at its maximum: it counts UTF-16 code units, cuts the
// program's texts, and setting it sets the text again (caret to the end,
// undo history gone). The keypad's decimal key types the decimal separator
// in use. A double-click selects the whole number around it (sign, digits,
// separator and exponent); a triple-click selects all.
// Its height follows its font: line height plus eight thin borders.
// Reached by the keyboard it selects its whole text and shows the text's
// start; it shows the start again when it loses the focus. Its selection
// shows only while it has the focus: while its window is inactive (behind a
// box or another program) the selection is kept but not drawn.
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
  // start: the caret at 0, nothing selected. The text's length becomes the
  // field's limit where it is longer than the typing limit.
  void ShowWhole(const QString& text);

  // The font's line height plus 8 times the thin-border height (one pixel):
  // 24 for a 16-pixel line.
  int FittingHeight() const;

  // Ends an input method's composition: the text being composed, which the
  // field shows, becomes part of the field's text (the input method's own
  // commit where it has one, else the field's).
  void CommitComposition();

 signals:
  // The user's input was refused (and the bell sounded).
  void InputRefused();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
#if QT_CONFIG(draganddrop)
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
#endif

 private:
  // Where the caret is and what is selected: start and length (negative:
  // the caret at the selection's start).
  struct Selection {
    int start = 0;
    int length = 0;
  };
  Selection CurrentSelection() const;
  void Restore(Selection selection);
  // Refuses the user's input: the bell, once; nothing else changes.
  void Refuse();
  // Whether inserting `inserted` (over the selection, or at `at`) leaves a
  // text within the field's limit; an empty insertion is refused, as it
  // would only remove the selection.
  bool Takes(const QString& inserted, int at = -1) const;
  // Qt draws the selection of an inactive window in the inactive colours:
  // those are made the field's own background and text colours.
  void HideSelectionWhileInactive();
  // The text with `inserted` put in place of the selection, or at `at`.
  QString WithInserted(const QString& inserted, int at) const;
  // Runs a change the user makes by adding text under the field's limit.
  template <typename Change>
  void AddedByUser(Change&& change);
  // Pastes the first line of the clipboard (or the X selection) as one
  // undo step, over the selection or at `at`, or nothing where it does not
  // fit.
  void Paste(QClipboard::Mode mode, int at = -1);
  bool PastesSelectionOnMiddleClick(const QMouseEvent* event) const;
#if QT_CONFIG(draganddrop)
  // Whether dropped text fits where the event is (a move within the field
  // always does).
  bool TakesDrop(const QDropEvent* event);
  // A drag that is over the field no more: the caret and selection as
  // before it entered; a refused one that was let go sounds the bell.
  void EndDrag(bool let_go);
  // The caret and selection when a drag from elsewhere entered, given back
  // when it leaves or its drop is refused.
  Selection before_drag_;
  bool dragged_over_ = false;
  bool drag_refused_ = false;
#endif
  // Ends the current undo step, as Qt's own paste does before and after.
  void SeparateUndoStep();
  // Selects the whole text with the caret at its start, which shows the
  // start.
  void SelectAllFromTheStart();
  TypingLimit* limit_;
  // The selection kept while the window is inactive, restored when the
  // focus comes back.
  Selection kept_;
  // The text an input method is composing, shown but not yet committed.
  QString preedit_;
};

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "decimal_separator.h"
#include "text_bridge.h"
#include "typing_limit.h"
#include "user_characters.h"

namespace umr::ui {
namespace {

// The keypad's decimal key: Qt reports it as "," or "." with the keypad
// modifier (KP_Separator, KP_Decimal), whatever the separator in use.
bool IsKeypadDecimalKey(const QKeyEvent* event) {
  return (event->modifiers() & Qt::KeypadModifier) != 0 &&
         (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period) &&
         !event->text().isEmpty();
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), limit_(new TypingLimit(maxLength(), this)) {
  setValidator(limit_);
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
  limit_->SetLimit(length);
}

// setText leaves the caret at the end, and a text wider than the field
// then shows its end: the user would read another number.
void TEdit::ShowWhole(const QString& text) {
  limit_->Written(text);
  setText(text);
  setCursorPosition(0);
}

QString TEdit::WithInserted(const QString& inserted, int at) const {
  QString result = text();
  if (at < 0 && hasSelectedText()) {
    return result.replace(selectionStart(), selectionLength(), inserted);
  }
  return result.insert(at < 0 ? cursorPosition() : at, inserted);
}

template <typename Change>
void TEdit::AddedByUser(Change&& change) {
  limit_->Open();
  change();
  limit_->Close();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    // On X11 Qt lets Ctrl+Shift+Insert paste the selection; kept.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  // Undo and redo bring back texts the field has held.
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (IsKeypadDecimalKey(event)) {
    const char separator = umr::DecimalSeparator();
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(),
                    FromEngine(std::string_view(&separator, 1)), event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
    AddedByUser([&] { QLineEdit::keyPressEvent(&typed); });
    event->setAccepted(typed.isAccepted());
    return;
  }
  AddedByUser([&] { QLineEdit::keyPressEvent(event); });
}

// An input method commits its text up to the first line break.
void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = FirstLine(event->commitString());
  if (commit.size() == event->commitString().size()) {
    AddedByUser([&] { QLineEdit::inputMethodEvent(event); });
    return;
  }
  QInputMethodEvent line(event->preeditString(), event->attributes());
  line.setCommitString(commit, event->replacementStart(), event->replacementLength());
  AddedByUser([&] { QLineEdit::inputMethodEvent(&line); });
  event->setAccepted(line.isAccepted());
}

#if QT_CONFIG(draganddrop)
// Text from elsewhere that does not fit is refused while it is dragged over
// the field (the pointer shows it, and the drag source learns it).
bool TEdit::TakesDrop(const QDropEvent* event) {
  const QMimeData* dragged = event->mimeData();
  if (event->source() == this || dragged == nullptr || !dragged->hasText()) return true;
  return limit_->Fits(
      WithInserted(FirstLine(dragged->text()), cursorPositionAt(event->position().toPoint())));
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  QLineEdit::dragEnterEvent(event);
  if (!TakesDrop(event)) event->ignore();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  QLineEdit::dragMoveEvent(event);
  if (!TakesDrop(event)) event->ignore();
}

// A drop takes what a paste takes: the dropped text up to its first line
// break where it fits, else nothing (the drag source learns that it was
// refused). A move within the field keeps its length.
void TEdit::dropEvent(QDropEvent* event) {
  const QMimeData* dragged = event->mimeData();
  if (isReadOnly() || dragged == nullptr || !dragged->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  if (!TakesDrop(event)) {
    QApplication::beep();
    event->ignore();
    return;
  }
  QMimeData line;
  line.setText(FirstLine(dragged->text()));
  QDropEvent dropped(event->position(), event->possibleActions(), &line, event->buttons(),
                     event->modifiers(), event->type());
  dropped.setDropAction(event->dropAction());
  AddedByUser([&] { QLineEdit::dropEvent(&dropped); });
  event->setDropAction(dropped.dropAction());
  event->setAccepted(dropped.isAccepted());
}
#endif

// A middle click pastes the X selection, as QLineEdit's own handler would.
// It pastes where the click is; the press moves nothing, so that a refused
// paste leaves the caret and selection where they were.
bool TEdit::PastesSelectionOnMiddleClick(const QMouseEvent* event) const {
  return event->button() == Qt::MiddleButton && !isReadOnly() &&
         QGuiApplication::clipboard()->supportsSelection();
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  if (PastesSelectionOnMiddleClick(event)) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (PastesSelectionOnMiddleClick(event)) {
    Paste(QClipboard::Selection, cursorPositionAt(event->position().toPoint()));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

namespace {

// Qt's own paste entry: named "edit-paste" by newer Qt, and known on every
// Qt by its text, Qt's "&Paste" in the language in use, before the tab that
// leads its shortcut.
QAction* QtPasteEntry(const QMenu& menu) {
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions()) {
    if (action->objectName() == QLatin1String("edit-paste") ||
        action->text().section(u'\t', 0, 0) == paste) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

// Qt's menu, its paste entry replaced by one of the field's own that takes
// the same way as Ctrl+V. Replaced, not rewired: Qt connects its entry to
// the field by name on one version and by function pointer on another.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* qt_paste = QtPasteEntry(*menu)) {
    auto* paste = new QAction(qt_paste->icon(), qt_paste->text(), menu);
    paste->setObjectName(qt_paste->objectName());
    paste->setEnabled(qt_paste->isEnabled());
    connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    menu->insertAction(qt_paste, paste);
    delete qt_paste;
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// A single-line field takes a pasted text up to its first line break (a
// spreadsheet cell copies as "12\n"), whole or not at all: a number cut
// short would be another number.
void TEdit::Paste(QClipboard::Mode mode, int at) {
  if (isReadOnly()) return;
  const QString clipboard = QGuiApplication::clipboard()->text(mode);
  if (clipboard.isEmpty() && (at >= 0 || !hasSelectedText())) return;
  const QString pasted = FirstLine(clipboard);
  if (!limit_->Fits(WithInserted(pasted, at))) {
    QApplication::beep();
    return;
  }
  if (at >= 0) setCursorPosition(at);
  SeparateUndoStep();
  AddedByUser([&] { insert(pasted); });
  SeparateUndoStep();
}

// Qt starts a new undo step when the caret moves, and when a selection is
// removed (pinned by ui.qt_behaviour_relied_on): without a selection the
// caret steps aside and back.
void TEdit::SeparateUndoStep() {
  if (hasSelectedText() || text().isEmpty()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
}

void TEdit::SelectAllFromTheStart() {
  const int length = static_cast<int>(text().size());
  setSelection(length, -length);
}

// Reached other than by a click into it, a field selects its whole text,
// the caret at the start so that the sign and first digits show. Its
// window active again, it gets back the selection and caret it had.
void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason: break;
    case Qt::ActiveWindowFocusReason:
      if (kept_length_ == 0) {
        setCursorPosition(kept_start_);
      } else {
        setSelection(kept_start_, kept_length_);
      }
      break;
    default: SelectAllFromTheStart();
  }
}

// A field left shows its start. A context menu works on the selection, which
// stays; for an inactive window the selection and caret are kept for later.
void TEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() == Qt::PopupFocusReason) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  if (event->reason() == Qt::ActiveWindowFocusReason) {
    const int caret = cursorPosition();
    const int start = static_cast<int>(selectionStart());
    const int length = static_cast<int>(selectedText().size());
    if (length == 0) {
      kept_start_ = caret;
      kept_length_ = 0;
    } else if (caret == start) {
      kept_start_ = start + length;
      kept_length_ = -length;
    } else {
      kept_start_ = start;
      kept_length_ = length;
    }
  }
  QLineEdit::focusOutEvent(event);
  setCursorPosition(0);
}

}  // namespace umr::ui

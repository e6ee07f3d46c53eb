// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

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
  setText(text);
  setCursorPosition(0);
}

QString TEdit::Kept() const {
  QString kept = text();
  if (hasSelectedText()) kept.remove(selectionStart(), selectionLength());
  return kept;
}

template <typename Change>
void TEdit::AddedByUser(Change&& change) {
  limit_->Open(Kept());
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

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  AddedByUser([&] { QLineEdit::inputMethodEvent(event); });
}

#if QT_CONFIG(draganddrop)
void TEdit::dropEvent(QDropEvent* event) {
  AddedByUser([&] { QLineEdit::dropEvent(event); });
}
#endif

// A middle click pastes the X selection, as QLineEdit's own handler would.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Paste(QClipboard::Selection);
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
// spreadsheet cell copies as "12\n"), and of that what fits the limit.
void TEdit::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString clipboard = QGuiApplication::clipboard()->text(mode);
  if (clipboard.isEmpty() && !hasSelectedText()) return;
  const QString kept = Kept();
  const int room = std::max(0, limit_->CeilingFor(kept) - UserCharacterCount(kept));
  const QString pasted = FirstUserCharacters(FirstLine(clipboard), room);
  SeparateUndoStep();
  AddedByUser([&] { insert(pasted); });
  SeparateUndoStep();
}

// Qt starts a new undo step when the caret moves, and when a selection is
// removed: without a selection the caret steps aside and back.
void TEdit::SeparateUndoStep() {
  if (hasSelectedText() || text().isEmpty()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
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

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "decimal_separator.h"
#include "line_height.h"
#include "text_bridge.h"
#include "typing_limit.h"
#include "user_characters.h"
#include "x11_window_state.h"

namespace umr::ui {
namespace {

// The keypad's decimal key: Qt reports it as "," or "." with the keypad
// modifier (KP_Separator, KP_Decimal), whatever the separator in use.
bool IsKeypadDecimalKey(const QKeyEvent* event) {
  return (event->modifiers() & Qt::KeypadModifier) != 0 &&
         (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period) &&
         !event->text().isEmpty();
}

// The text a key press types, as QLineEdit decides it: printable text, a
// formatting character (ZWJ and the like, which Ctrl+Shift may type), a
// private-use character or a surrogate pair; with exactly Ctrl or
// Ctrl+Shift held, nothing (with AltGr, or on the keypad, it types).
QString TypedText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return {};
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return text;
  const Qt::KeyboardModifiers held = event->modifiers();
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return {};
  const bool pair = first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
  if (first.isPrint() || first.category() == QChar::Other_PrivateUse || pair) return text;
  return {};
}

// Characters of a number as the field shows one: sign, digits, either
// decimal separator, the exponent's letter.
bool IsNumberCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u',' ||
         c == u'e' || c == u'E';
}

// Whether a drag that leaves the field ended there, its button let go.
// X11 tells the pointer's buttons wherever another program grabbed it. A
// Wayland compositor tells a client nothing of a pointer that drags; where
// Qt itself sees all pointer input (offscreen, a framebuffer), its own
// state tells.
bool DragLetGo() {
  if (const std::optional<bool> held = umr::platform::PointerButtonsHeld()) return !*held;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
  return QGuiApplication::mouseButtons() == Qt::NoButton;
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

int TEdit::FittingHeight() const {
  return LineHeight(font()) + 8;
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

bool TEdit::Takes(const QString& inserted, int at) const {
  return !inserted.isEmpty() && limit_->Fits(WithInserted(inserted, at));
}

void TEdit::Refuse() {
  QApplication::beep();
  emit InputRefused();
}

template <typename Change>
void TEdit::AddedByUser(Change&& change) {
  limit_->Open();
  change();
  if (limit_->Close()) Refuse();
}

TEdit::Selection TEdit::CurrentSelection() const {
  const int length = static_cast<int>(selectedText().size());
  if (length == 0) return {cursorPosition(), 0};
  const int start = static_cast<int>(selectionStart());
  if (cursorPosition() == start) return {start + length, -length};
  return {start, length};
}

void TEdit::Restore(Selection selection) {
  if (selection.length == 0) {
    setCursorPosition(selection.start);
  } else {
    setSelection(selection.start, selection.length);
  }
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
    if (!isReadOnly() && !Takes(typed.text())) {
      Refuse();
      event->accept();
      return;
    }
    AddedByUser([&] { QLineEdit::keyPressEvent(&typed); });
    event->setAccepted(typed.isAccepted());
    return;
  }
  const QString typed = TypedText(event);
  if (!isReadOnly() && !typed.isEmpty() && !Takes(typed)) {
    Refuse();
    event->accept();
    return;
  }
  AddedByUser([&] { QLineEdit::keyPressEvent(event); });
}

// An input method commits its text up to the first line break, where it
// fits. A refused commit still updates the text being composed.
void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString& committed = event->commitString();
  const QString commit = FirstLine(committed);
  bool refused = false;
  if (!committed.isEmpty() && !isReadOnly()) {
    // The commit replaces the selection, then the range the input method
    // names around the caret.
    QString after = text();
    int caret = cursorPosition();
    if (hasSelectedText()) {
      caret = static_cast<int>(selectionStart());
      after.remove(caret, static_cast<int>(selectedText().size()));
    }
    const qsizetype from =
        std::clamp<qsizetype>(caret + event->replacementStart(), 0, after.size());
    after.replace(from, std::clamp<qsizetype>(event->replacementLength(), 0, after.size() - from),
                  commit);
    refused = commit.isEmpty() || !limit_->Fits(after);
  }
  if (!refused && commit.size() == committed.size()) {
    AddedByUser([&] { QLineEdit::inputMethodEvent(event); });
  } else {
    QInputMethodEvent line(event->preeditString(), event->attributes());
    if (!refused) {
      line.setCommitString(commit, event->replacementStart(), event->replacementLength());
    }
    AddedByUser([&] { QLineEdit::inputMethodEvent(&line); });
    event->setAccepted(line.isAccepted());
  }
  if (refused) Refuse();
  preedit_ = event->preeditString();
}

void TEdit::CommitComposition() {
  if (preedit_.isEmpty()) return;
  if (hasFocus()) QGuiApplication::inputMethod()->commit();
  if (preedit_.isEmpty()) return;
  // No input method took it (none running, or it gave up): the field
  // commits what it shows, and the input method forgets it.
  QInputMethodEvent commit;
  commit.setCommitString(preedit_);
  inputMethodEvent(&commit);
  if (hasFocus()) QGuiApplication::inputMethod()->reset();
}

#if QT_CONFIG(draganddrop)
// Text from elsewhere that does not fit is refused while it is dragged over
// the field (the pointer shows it, and the drag source learns it); the
// caret does not follow it.
bool TEdit::TakesDrop(const QDropEvent* event) {
  const QMimeData* dragged = event->mimeData();
  if (event->source() == this || dragged == nullptr || !dragged->hasText()) return true;
  return Takes(FirstLine(dragged->text()), cursorPositionAt(event->position().toPoint()));
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  before_drag_ = CurrentSelection();
  dragged_over_ = true;
  drag_refused_ = !TakesDrop(event);
  // The window's own drag events tell when a refused drag leaves: Qt 6.4
  // delivers a leave only to a widget that took the drag.
  if (QWindow* window = this->window()->windowHandle()) window->installEventFilter(this);
  if (drag_refused_) {
    event->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  drag_refused_ = !TakesDrop(event);
  if (drag_refused_) {
    Restore(before_drag_);
    event->ignore();
    return;
  }
  QLineEdit::dragMoveEvent(event);
}

void TEdit::dragLeaveEvent(QDragLeaveEvent* event) {
  QLineEdit::dragLeaveEvent(event);
  EndDrag(DragLetGo());
}

// A drag that leaves gives back the caret and the selection. One that was
// refused and leaves with no button held was let go over the field: a
// refused drop, which the drag source ends with a leave instead of a drop.
void TEdit::EndDrag(bool let_go) {
  if (!dragged_over_) return;
  dragged_over_ = false;
  Restore(before_drag_);
  if (drag_refused_ && let_go) Refuse();
  drag_refused_ = false;
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
  if (dragged_over_ && watched == window()->windowHandle()) {
    if (event->type() == QEvent::DragLeave) {
      EndDrag(DragLetGo());
    } else if (event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
      const auto* drag = static_cast<const QDropEvent*>(event);
      const QPoint at = mapFrom(window(), drag->position().toPoint());
      if (!rect().contains(at)) EndDrag(false);
    }
  }
  return QLineEdit::eventFilter(watched, event);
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
  dragged_over_ = false;
  if (!TakesDrop(event)) {
    Restore(before_drag_);
    drag_refused_ = false;
    Refuse();
    event->ignore();
    return;
  }
  QMimeData line;
  line.setText(FirstLine(dragged->text()));
  QDropEvent dropped(event->position(), event->possibleActions(), &line, event->buttons(),
                     event->modifiers(), event->type());
  dropped.setDropAction(event->dropAction());
  AddedByUser([&] { QLineEdit::dropEvent(&dropped); });
  // Dropped into an inactive window (the drag source is the active one):
  // when the window is active again, the caret is where the drop left it.
  if (!isActiveWindow()) kept_ = CurrentSelection();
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

// Qt selects the word (which stops at the sign and the separator) and starts
// its wait for a triple click; the selection then grows to the number.
void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QString shown = text();
  const qsizetype at = cursorPositionAt(event->position().toPoint());
  qsizetype start = at;
  while (start > 0 && IsNumberCharacter(shown.at(start - 1))) --start;
  qsizetype end = at;
  while (end < shown.size() && IsNumberCharacter(shown.at(end))) ++end;
  const QStringView number = QStringView(shown).mid(start, end - start);
  if (std::none_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); })) return;
  setSelection(static_cast<int>(start), static_cast<int>(end - start));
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
  const QString pasted = FirstLine(QGuiApplication::clipboard()->text(mode));
  if (!Takes(pasted, at)) {
    Refuse();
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
    case Qt::ActiveWindowFocusReason: Restore(kept_); break;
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
  if (event->reason() == Qt::ActiveWindowFocusReason) kept_ = CurrentSelection();
  QLineEdit::focusOutEvent(event);
  setCursorPosition(0);
}

}  // namespace umr::ui

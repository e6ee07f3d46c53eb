// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>

#include "radio_group.h"

namespace umr::ui {
namespace {

int Wrap(int index, int count) {
  return ((index % count) + count) % count;
}

// +1 for Right and Down, -1 for Left and Up, 0 for any other key.
int ArrowStep(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down: return 1;
    case Qt::Key_Left:
    case Qt::Key_Up: return -1;
    default: return 0;
  }
}

// Whether text is the letter of the access key shortcut (Alt+letter), in
// either case. The character typed decides, not the key: AltGr+S types "ſ"
// and AltGr+Shift+I "ı", which Qt reports under the key codes of S and I.
bool TypesAccessLetter(const QString& text, const QKeySequence& shortcut) {
  if (text.size() != 1 || shortcut.count() != 1) return false;
  const QKeyCombination access = shortcut[0];
  if (access.keyboardModifiers() != Qt::AltModifier || access.key() > 0xFFFF) return false;
  const QChar letter(static_cast<char16_t>(access.key()));  // Qt's code: the upper case
  return text[0] == letter || text[0] == letter.toLower();
}

}  // namespace

KeyboardNavigation::KeyboardNavigation(TRadioGroup* group, QList<QWidget*> sequence,
                                       QObject* parent)
    : QObject(parent), group_(group), sequence_(std::move(sequence)) {
  for (QWidget* widget : sequence_) {
    widget->installEventFilter(this);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) buttons_ << button;
  }
  WatchItems();
  connect(group_, &TRadioGroup::ItemsChanged, this, &KeyboardNavigation::WatchItems);
}

// Every item's keys come here first: an item left out would move by Qt's
// screen order, not the items' own.
void KeyboardNavigation::WatchItems() {
  for (int i = 0; i < group_->ItemCount(); ++i) group_->Item(i)->installEventFilter(this);
}

QList<QWidget*> KeyboardNavigation::TabCycle() const {
  QList<QWidget*> cycle = sequence_;
  const int selected = group_->ItemIndex();
  if (selected >= 0) cycle.insert(cycle.indexOf(group_) + 1, group_->Item(selected));
  return cycle;
}

void KeyboardNavigation::MoveTab(bool forward) {
  const QList<QWidget*> cycle = TabCycle();
  QWidget* focus = QApplication::focusWidget();
  qsizetype at = cycle.indexOf(focus);
  // Any radio item stands where the selected one does: it is one stop.
  if (at < 0 && qobject_cast<QRadioButton*>(focus) != nullptr) at = cycle.indexOf(group_) + 1;
  if (at < 0) at = forward ? cycle.size() - 1 : 0;
  const int next = Wrap(static_cast<int>(at) + (forward ? 1 : -1), static_cast<int>(cycle.size()));
  cycle[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The focus moves to the neighbouring item in item order, which becomes
// selected (and so reports a click) unless it is the selected one already.
void KeyboardNavigation::MoveAlongItems(int from, int step) {
  QRadioButton* item = group_->Item(Wrap(from + step, group_->ItemCount()));
  item->setFocus(Qt::OtherFocusReason);
  if (!item->isChecked()) item->setChecked(true);
}

void KeyboardNavigation::MoveAlongSequence(QWidget* from, int step) {
  const int at = static_cast<int>(sequence_.indexOf(from));
  sequence_[Wrap(at + step, static_cast<int>(sequence_.size()))]->setFocus(
      step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && HandleKey(widget, static_cast<QKeyEvent*>(event));
}

bool KeyboardNavigation::HandleKey(QWidget* widget, QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  const bool in_edit = qobject_cast<QLineEdit*>(widget) != nullptr;
  if (in_edit) return false;  // caret keys and typing as every text field has them

  // An arrow key does the same whatever modifier is held with it; none may
  // reach the radio items' own navigation, which goes by screen position.
  if (const int step = ArrowStep(key->key()); step != 0) {
    if (auto* item = qobject_cast<QRadioButton*>(widget)) {
      for (int i = 0; i < group_->ItemCount(); ++i) {
        if (group_->Item(i) == item) MoveAlongItems(i, step);
      }
    } else {
      MoveAlongSequence(widget, step);
    }
    return true;
  }

  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      modifiers == Qt::NoModifier) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && buttons_.contains(button)) {
      button->click();
      return true;
    }
  }

  // Outside the edit fields the access letters alone press their buttons,
  // at once: a later press could open a second box over the first. Qt keeps
  // a caption's access letter ("&Info") as the button's Alt shortcut.
  if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    for (QAbstractButton* button : buttons_) {
      if (!TypesAccessLetter(key->text(), button->shortcut())) continue;
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace umr::ui

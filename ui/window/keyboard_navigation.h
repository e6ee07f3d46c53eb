// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard: the tab cycle, arrow keys through the radio items in
// item order and through the controls elsewhere, Enter on the focused
// buttons, and the buttons' access letters typed outside the edit fields.
// All of it follows from the one list of tab stops and the buttons'
// captions, whose "&" marks the access letter.
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace umr::ui {

class TRadioGroup;

class KeyboardNavigation : public QObject {
  Q_OBJECT

 public:
  // sequence: the tab stops in order (the group as a whole, the edit fields,
  // the buttons); arrow keys step through them outside the radio items, and
  // the tab cycle is the same with the selected item after the group. The
  // buttons among them take Enter and their access letters. The group's
  // items are watched as they are made, at any time.
  KeyboardNavigation(TRadioGroup* group, QList<QWidget*> sequence, QObject* parent);

  // Moves the focus one stop along the tab cycle, wrapping at both ends.
  void MoveTab(bool forward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QWidget* widget, QKeyEvent* key);
  void MoveAlongItems(int from, int step);
  void MoveAlongSequence(QWidget* from, int step);
  QList<QWidget*> TabCycle() const;
  void WatchItems();

  TRadioGroup* group_;
  QList<QWidget*> sequence_;
  QList<QAbstractButton*> buttons_;  // the buttons in the sequence
};

}  // namespace umr::ui

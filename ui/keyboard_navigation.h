// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard: the tab cycle, arrow keys through the radio items in
// item order and through the controls elsewhere, Enter on the focused
// buttons, and the access letters typed outside the edit fields.
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace umr::ui {

class TBitBtn;
class TRadioGroup;

class KeyboardNavigation : public QObject {
  Q_OBJECT

 public:
  // sequence: the controls arrow keys step through outside the radio items
  // (the group as a whole, the edit fields, the buttons), in order; the tab
  // cycle is the same with the selected item after the group.
  KeyboardNavigation(TRadioGroup* group, QList<QWidget*> sequence, TBitBtn* info,
                     TBitBtn* close, QObject* parent);

  // Moves the focus one stop along the tab cycle, wrapping at both ends.
  void MoveTab(bool forward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QWidget* widget, QKeyEvent* key);
  void MoveAlongItems(int from, int step);
  void MoveAlongSequence(QWidget* from, int step);
  QList<QWidget*> TabCycle() const;

  TRadioGroup* group_;
  QList<QWidget*> sequence_;
  TBitBtn* info_;
  TBitBtn* close_;
};

}  // namespace umr::ui

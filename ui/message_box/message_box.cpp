// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include <QApplication>
#include <QPointer>

#include "message_box_dialog.h"
#include "x11_window_state.h"

namespace umr::ui {
namespace {

// The window a box belongs to and is transient for: the active one, or,
// where the desktop has activated none (a Wayland compositor activates
// windows as it sees fit, one without a keyboard never), the program's
// visible main window.
QWidget* OwnerOfBox() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowType() == Qt::Window) return top;
  }
  return nullptr;
}

}  // namespace

void ShowMessageBox(MessageBoxKind kind, const QString& text) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focus = QApplication::focusWidget();
  QWidget* owner = OwnerOfBox();

  MessageBoxDialog box(kind, text, owner);
  // The box's frame is the desktop's, as the main window's is: its outer
  // size is known only once it is shown, so the main window's frame stands in.
  const QSize frame_extra = owner ? owner->frameGeometry().size() - owner->size() : QSize();
  box.PlaceOnScreen(frame_extra, owner ? owner->frameGeometry() : QRect());
  // Input to every other window is blocked while the box is open.
  box.setWindowModality(Qt::ApplicationModal);
  platform::SkipTaskbar(box);
  // Told to end meanwhile, the application leaves every event loop; the box
  // then closes as cancelled and the call returns.
  box.exec();
  if (box.isVisible()) box.reject();

  // Only a box that was still the active window hands the activation back:
  // one left behind another program's window must not pull the main window
  // to the front.
  if (active && box.ClosedWhileActive()) {
    active->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

}  // namespace umr::ui

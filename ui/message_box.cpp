// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include <QApplication>
#include <QPointer>

#include "message_box_dialog.h"
#include "x11_window_state.h"

namespace umr::ui {

void ShowMessageBox(MessageBoxKind kind, const QString& text) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focus = QApplication::focusWidget();

  MessageBoxDialog box(kind, text, active);
  // The box's frame is the desktop's, as the main window's is: its outer
  // size is known only once it is shown, so the main window's frame stands in.
  const QSize frame_extra = active ? active->frameGeometry().size() - active->size() : QSize();
  box.PlaceOnScreen(frame_extra, active ? active->frameGeometry() : QRect());
  // Input to every other window is blocked while the box is open.
  box.setWindowModality(Qt::ApplicationModal);
  SkipTaskbar(box);
  // Told to end meanwhile, the application leaves every event loop; the box
  // then closes as cancelled and the call returns.
  box.exec();
  box.hide();

  if (active) {
    active->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

}  // namespace umr::ui

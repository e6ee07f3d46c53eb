// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog behind ShowMessageBox: the kind's title and icon, the text,
// and one OK button that is both the default and the cancel button.
#pragma once

#include <QDialog>
#include <QFont>

#include "box_text.h"
#include "message_box.h"
#include "message_box_layout.h"

class QPushButton;

namespace umr::ui {

// The desktop's message-box font where the platform theme names one, else
// the application's font.
QFont MessageBoxFont();

class MessageBoxDialog : public QDialog {
  Q_OBJECT

 public:
  MessageBoxDialog(MessageBoxKind kind, const QString& text, QWidget* parent);

  const MessageBoxGeometry& Geometry() const { return geometry_; }
  const BoxText& Text() const { return text_; }
  QPushButton* OkButton() const { return ok_; }
  QWidget* TextLabel() const { return label_; }

  // Moves the box to its place for an outer size of client plus frame.
  // owner_frame: the outer rectangle of the window that opens the box (null
  // for none), which stands for the active window PlaceMessageBox asks for.
  void PlaceOnScreen(QSize frame_extra, const QRect& owner_frame);

  // Whether the box was the active window when it was last closed.
  bool ClosedWhileActive() const { return closed_while_active_; }

  // Every way of closing the box ends here, while it is still shown.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BoxText text_;
  MessageBoxGeometry geometry_;
  QWidget* label_;
  QPushButton* ok_;
  bool closed_while_active_ = false;
};

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TBitBtn: a push button with a picture and a caption, in the tab order.
// The caption's "&" marks its access key, drawn underlined; the access key
// presses the button at once, within its key event, as every other way of
// pressing it does.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace umr::ui {

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(const QString& caption, QWidget* parent = nullptr);

  void SetGlyph(const QPixmap& picture);

  // Top-left corners of picture and caption box in button coordinates, as
  // drawn when the button is up (held down, both move by one pixel).
  QPoint PicturePlace() const;
  QPoint CaptionPlace() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize CaptionSize() const;
  QPixmap glyph_;
};

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TSpeedButton: a push button showing only a picture. It never takes the
// keyboard focus and always shows its raised frame; held down, it shows the
// pushed frame and moves the picture one pixel right and down.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace umr::ui {

class TSpeedButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  void SetGlyph(const QPixmap& picture);
  QSize sizeHint() const override { return {28, 26}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
};

}  // namespace umr::ui

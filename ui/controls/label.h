// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TLabel: an opaque static text without a window of its own. It always has
// the size of its text as drawn in its font, and keeps its left edge when the
// text changes, so it grows and shrinks to the right.
#pragma once

#include <QString>
#include <QWidget>

namespace umr::ui {

class TLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);
  TLabel(const QString& caption, QWidget* parent);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();
  QString caption_;
};

}  // namespace umr::ui

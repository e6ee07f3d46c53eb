// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TBevel: an inert lowered line one pixel high, drawn as pixel x 0 in the
// button-shadow colour and the rest of the width in the highlight colour.
#pragma once

#include <QWidget>

namespace umr::ui {

class TBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace umr::ui

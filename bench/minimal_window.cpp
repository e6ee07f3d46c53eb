// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the window program's start-up: one top-level QWidget of the
// converter's client size with one QLabel, nothing else. scripts/bench
// starts it side by side with the converter under the start-up probe.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(458, 414);
  QLabel label(QStringLiteral("Umrechnungsprogramm"), &window);
  label.move(8, 8);
  window.show();
  return app.exec();
}

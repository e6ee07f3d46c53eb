// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_density.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace umr::ui {
namespace {

// Beyond these a factor is a typing error, not a screen; they also keep the
// font and layout arithmetic in range.
constexpr double kMinFactor = 0.25;
constexpr double kMaxFactor = 16.0;

double g_user_factor = 1.0;

QFont Scaled(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  }
  return font;
}

}  // namespace

void TakeOverQtScaling() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (ok && std::isfinite(factor) && factor > 0) {
    g_user_factor = std::clamp(factor, kMinFactor, kMaxFactor);
  }
  // Qt applies both factors even with its high-DPI scaling off. Per-screen
  // factors name screens by Qt's names, which the program cannot map to a
  // density of its own: they are dropped.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

double ScreenDensity(const QScreen* screen) {
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
  return dpi / 96.0 * g_user_factor;
}

void ScaleToolkitFontsByUserFactor() {
  if (g_user_factor == 1.0) return;
  // Read first: setting the application font empties the per-class fonts.
  const QFont box = QApplication::font("QMessageBox");
  QApplication::setFont(Scaled(QApplication::font(), g_user_factor));
  QApplication::setFont(Scaled(box, g_user_factor), "QMessageBox");
}

}  // namespace umr::ui

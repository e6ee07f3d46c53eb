// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The classic system colour roles the window draws with, taken from the
// desktop's palette so that the window follows the user's colour scheme.
// This is the one place that maps them onto Qt's palette roles.
#pragma once

#include <QColor>
#include <QPalette>

namespace umr::ui {

inline QColor BtnFace(const QPalette& p) {
  return p.color(QPalette::Button);
}
inline QColor BtnHighlight(const QPalette& p) {
  return p.color(QPalette::Light);
}
inline QColor BtnShadow(const QPalette& p) {
  return p.color(QPalette::Dark);
}
inline QColor WindowText(const QPalette& p) {
  return p.color(QPalette::WindowText);
}
// Qt has no window-frame role; its darkest frame colour plays that part.
inline QColor WindowFrame(const QPalette& p) {
  return p.color(QPalette::Shadow);
}

}  // namespace umr::ui

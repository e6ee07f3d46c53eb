// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window scales itself for the screen's density, in device pixels: its
// layout by the window font's line height over 13, its fonts by the density
// (TUmrForm). Qt's own high-DPI scaling (Xft.dpi / 96 on X11) would scale it
// a second way: it multiplies the window's screen position as well, so the
// window opens off its place (at 144 dpi at (288, 161) instead of (192, 107)),
// and it tells screen readers unscaled extents. So it is off for this
// program; a factor the user asked of Qt (QT_SCALE_FACTOR) becomes part of
// the density instead. A Wayland compositor's output scale stays Qt's: there
// the compositor, not the program, owns the scale.
#pragma once

class QScreen;

namespace umr::ui {

// Turns Qt's high-DPI scaling off and takes over QT_SCALE_FACTOR. Must run
// before the QGuiApplication exists, which reads these variables once.
void TakeOverQtScaling();

// The screen's density as the window scales by it: logical dots per inch
// over 96, times the factor taken over from Qt (1 when none). 1 without a
// screen.
double ScreenDensity(const QScreen* screen);

// Scales the application fonts, which Qt's own widgets use (the message
// boxes, menus), by the factor taken over from Qt. Needs the QApplication.
void ScaleToolkitFontsByUserFactor();

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Button pictures: 16-colour bitmaps whose bottom-left pixel names their
// transparent colour. Every pixel of exactly that colour is left out when
// the picture is drawn, so the button face of any colour scheme shows there.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace umr::ui {

// Pictures are drawn pixel for pixel: on a window scaled by layout_scale,
// each picture pixel is a square of PictureZoom device pixels, a whole
// number, as a fractional zoom would smear the 16-colour pictures. It is
// the scale rounded, but no more than the arrow buttons have room for: at
// 96 dpi their content area is 22 pixels high for a 20-pixel picture. So
// 2 at 192 dpi (scale 25/13), 1 at 120 and 144 dpi (16/13, 20/13).
int PictureZoom(double layout_scale);

// zoom: the side of the square each picture pixel becomes (1 or more).
QPixmap LoadTransparentPicture(const QString& resource_path, int zoom = 1);

// Reads a BMP or PNG file with QtGui's own decoder. QImage(path) would first
// load every image plugin (and libjpeg) to ask whether it reads the file.
QImage ReadBuiltInImage(const QString& path);

}  // namespace umr::ui

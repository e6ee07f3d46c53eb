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

QPixmap LoadTransparentPicture(const QString& resource_path);

// Reads a BMP or PNG file with QtGui's own decoder. QImage(path) would first
// load every image plugin (and libjpeg) to ask whether it reads the file.
QImage ReadBuiltInImage(const QString& path);

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QBitmap>
#include <QImage>

namespace umr::ui {

// Turns an image file into a pixmap with its key colour cleared, or a null pixmap if loading
// fails; converting to ARGB32 first lets the loop treat each row as QRgb values, and the key is
// copied before its own pixel is cleared.
QPixmap LoadTransparentPicture(const QString& resource_path) {
  QImage image(resource_path);
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == transparent) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace umr::ui

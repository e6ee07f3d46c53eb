// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace umr::ui {

// Turns a bitmap into a pixmap with one colour made transparent, enlarged by whole steps. The
// decoder is chosen by the text after the path's last dot, and a failed read ends as a null
// pixmap.
QImage ReadBuiltInImage(const QString& path) {
  const QByteArray format = path.section(QLatin1Char('.'), -1).toLower().toLatin1();
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);  // the suffix's format, built in
  return reader.read();
}

int PictureZoom(double layout_scale) {
  constexpr double kRoom = 22.0 / 20.0;  // arrow buttons' content height over picture height
  if (!std::isfinite(layout_scale) || layout_scale < 1.0) return 1;
  const double scale = std::min(layout_scale, 16.0);
  // Scale 20/13 rounds to 2, but 1.54 * 1.1 = 1.69 floors to 1, so the result is 1.
  return std::max(1, static_cast<int>(std::min(std::round(scale), std::floor(scale * kRoom))));
}

QPixmap LoadTransparentPicture(const QString& resource_path, int zoom) {
  QImage image = ReadBuiltInImage(resource_path);
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  // Read before the loop, which clears this pixel too.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == transparent) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  if (zoom > 1) {
    // Fast transformation repeats pixels; smoothing would blend edge colours with the transparent
    // ones.
    image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  return QPixmap::fromImage(image);
}

}  // namespace umr::ui

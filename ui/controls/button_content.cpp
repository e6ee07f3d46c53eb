// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_content.h"

#include <algorithm>

namespace umr::ui {

ButtonContentPlaces PlaceButtonContent(QSize content, QSize picture, QSize caption) {
  // No caption may come as an invalid QSize(), whose width is -1.
  const int caption_width = std::max(0, caption.width());
  const bool both = !picture.isEmpty() && caption_width > 0;
  const int spacing = both ? 4 : 0;
  const int picture_width = picture.isEmpty() ? 0 : picture.width();
  const int left = (content.width() - (picture_width + spacing + caption_width) + 1) / 2;
  return {QPoint(left, (content.height() - picture.height() + 1) / 2),
          QPoint(left + picture_width + spacing, (content.height() - caption.height() + 1) / 2)};
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a button puts its picture and caption inside its frame: centred as
// one group, picture first, with 4 pixels between them (none when either is
// missing); an odd pixel of free space goes left of (above) the item.
#pragma once

#include <QPoint>
#include <QSize>

namespace umr::ui {

struct ButtonContentPlaces {
  QPoint picture;  // top-left corners, relative to the content area
  QPoint caption;
};

ButtonContentPlaces PlaceButtonContent(QSize content, QSize picture, QSize caption);

}  // namespace umr::ui

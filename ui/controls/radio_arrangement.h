// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a radio group puts its items: in columns, filled column by column
// (the first column top to bottom, then the next), in equal cells.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace umr::ui {

// Cells relative to the group's top-left corner for count items in columns
// columns (held between 1 and 16), for a group of the given size whose font
// has the full line height line_height. For 8 items, 2 columns, 361 x 177
// and a line height of 13: columns at x 8 and 183, rows at y 15, 54, 93 and
// 132, every cell 175 x 39.
std::vector<QRect> ArrangeRadioItems(int count, int columns, QSize group, int line_height);

}  // namespace umr::ui

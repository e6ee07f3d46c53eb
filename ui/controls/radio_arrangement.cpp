// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_arrangement.h"

#include <algorithm>

namespace umr::ui {

// Divides a group's area into equal cells, returned in item order. Leaving early without items
// also keeps rows from being zero in the divisions.
std::vector<QRect> ArrangeRadioItems(int count, int columns, QSize group, int line_height) {
  std::vector<QRect> cells;
  if (count <= 0) return cells;
  columns = std::clamp(columns, 1, 16);
  // Rounded up: 5 items in 2 columns make 3 rows.
  const int rows = (count + columns - 1) / columns;
  const int cell_width = (group.width() - 10) / columns;
  const int usable_height = std::max(0, group.height() - line_height - 5);
  const int cell_height = usable_height / rows;
  // Half the leftover height goes above: 159 over 4 rows leaves 3, so 1 + 13 + 1 = 15.
  const int first_row_top = (usable_height % rows) / 2 + line_height + 1;
  cells.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int column = i / rows;
    const int row = i % rows;
    cells.emplace_back(column * cell_width + 8, row * cell_height + first_row_top, cell_width,
                       cell_height);
  }
  return cells;
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the main window's layout as the compiler reads form_layout.h: the
// window's place and client size ("Window"), each control's place, and the
// radio items' cells ("RadioItemN") as the radio group arranges them at 96
// pixels per inch; one "NAME LEFT TOP WIDTH HEIGHT" line each, relative to
// the client area. window_layout_as_read.sh holds the X tests' own reading
// of the header against it.
#include <QRect>
#include <QSize>
#include <cstdio>
#include <string>
#include <string_view>

#include "conversion.h"
#include "form_layout.h"
#include "radio_arrangement.h"

namespace {

void PrintRow(std::string_view name, int left, int top, int width, int height) {
  std::printf("%.*s %d %d %d %d\n", static_cast<int>(name.size()), name.data(), left, top, width,
              height);
}

}  // namespace

int main() {
  using namespace umr::ui;
  PrintRow("Window", kWindowLeft, kWindowTop, kClientWidth, kClientHeight);
  for (const ControlLayout& control : kControls) {
    PrintRow(control.name, control.left, control.top, control.width, control.height);
  }
  const ControlLayout& group = LayoutOf("RGChoice");
  const auto cells = ArrangeRadioItems(static_cast<int>(umr::PairTable.size()), kRadioColumns,
                                       QSize(group.width, group.height), kDesignLineHeight);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const QRect& cell = cells[i];
    PrintRow("RadioItem" + std::to_string(i), group.left + cell.x(), group.top + cell.y(),
             cell.width(), cell.height());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_list.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "conversion.h"

namespace umrechnen {
namespace {

constexpr std::size_t kGap = 2;
constexpr std::size_t kColumns = 6;
using Cells = std::array<std::string, kColumns>;

// Windows-1252: "zurück".
const Cells kHeading = {"Nr",
                        "Paar",
                        "links",
                        "rechts",
                        "CODE hin",
                        "CODE zur\xFC"
                        "ck"};

// The order of the cells has to match kHeading, because Width and Row pair them by position.
Cells CellsOf(std::size_t index) {
  const umr::ConversionPair& pair = umr::PairTable[index];
  return {std::to_string(index + 1),    std::string(pair.caption),    std::string(pair.left_unit),
          std::string(pair.right_unit), std::to_string(pair.forward), std::to_string(pair.back)};
}

// Starts from the heading, so a column whose cells are all shorter still has room for its title.
std::size_t Width(std::size_t column) {
  std::size_t width = kHeading[column].size();
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i)
    width = std::max(width, CellsOf(i)[column].size());
  return width;
}

// The cells padded to their columns; the last one without trailing blanks.
std::string Row(const Cells& cells) {
  std::string row;
  for (std::size_t column = 0; column < kColumns; ++column) {
    row.append(cells[column]);
    // The subtraction is unsigned and cannot wrap as long as the cells come from kHeading or
    // CellsOf, which Width both measures. In a number column 2 wide, "3" is followed by 2 - 1 + 2
    // = 3 blanks.
    if (column + 1 < kColumns) row.append(Width(column) - cells[column].size() + kGap, ' ');
  }
  return row;
}

}  // namespace

std::string PairHeading() {
  return Row(kHeading);
}

// Contract: `index` is below umr::PairTable.size(), as the loop in PrintPairs keeps it.
std::string PairRow(std::size_t index) {
  return Row(CellsOf(index));
}

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_list.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "conversion.h"

namespace umrechnen {
namespace {

constexpr std::size_t kGap = 2;
static_assert(std::tuple_size_v<decltype(umr::PairTable)> <= 9, "numbers are one digit");

std::size_t CaptionWidth() {
  std::size_t width = 0;
  for (const umr::ConversionPair& pair : umr::PairTable)
    width = std::max(width, pair.caption.size());
  return width;
}

std::size_t LeftUnitWidth() {
  std::size_t width = 0;
  for (const umr::ConversionPair& pair : umr::PairTable)
    width = std::max(width, pair.left_unit.size());
  return width;
}

void AppendPadded(std::string& row, std::string_view text, std::size_t width) {
  row.append(text);
  row.append(width - text.size() + kGap, ' ');
}

}  // namespace

std::string PairRow(std::size_t index) {
  const umr::ConversionPair& pair = umr::PairTable[index];
  std::string row(1, static_cast<char>('1' + index));
  row.append(kGap, ' ');
  AppendPadded(row, pair.caption, CaptionWidth());
  AppendPadded(row, pair.left_unit, LeftUnitWidth());
  row.append(pair.right_unit);
  return row;
}

}  // namespace umrechnen

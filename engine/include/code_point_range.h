// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run of Unicode code points, as the generated tables hold them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace umr {

struct CodePointRange {
  char32_t first;
  char32_t last;  // inclusive
};

// Whether `code` lies in one of `ranges`, which are sorted and disjoint.
template <std::size_t N>
constexpr bool InRanges(const std::array<CodePointRange, N>& ranges, char32_t code) {
  const auto after =
      std::upper_bound(ranges.begin(), ranges.end(), code,
                       [](char32_t c, const CodePointRange& range) { return c < range.first; });
  return after != ranges.begin() && code <= (after - 1)->last;
}

}  // namespace umr

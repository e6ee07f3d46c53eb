// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the eight pairs a PAIR argument names.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace umrechnen {

// Indices into umr::PairTable of the pairs that `name` (Windows-1252) names,
// in table order. A name is the pair's number as --list shows it (1 to 8),
// or, compared without regard to case, blanks and hyphens, the whole
// caption, one of its words (the parts between " - "), or a unit label. One
// index means found; none means unknown; several mean ambiguous.
std::vector<std::size_t> PairsNamedBy(std::string_view name);

}  // namespace umrechnen

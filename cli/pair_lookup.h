// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the words that name a conversion name: a pair, or units of pairs.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace umrechnen {

// Texts are Windows-1252; words compare without regard to blanks and
// hyphens, and to case unless two words differ in case alone.

// Whether `name` is digits, blanks around or between them aside: a pair's
// number if any, never a word.
bool IsNumber(std::string_view name);

// The index into umr::PairTable of the pair that `name` names as a whole:
// its number as --list shows it (1 to 8, blanks aside) or its whole caption.
std::optional<std::size_t> PairOfNumberOrCaption(std::string_view name);

// One end of a pair.
struct Unit {
  std::size_t pair;  // index into umr::PairTable
  bool right;        // the right unit (the back code converts from it)
  friend bool operator==(const Unit&, const Unit&) = default;
};

// The units that `word` names, in table order: a unit label ("°C", "km"), a
// word of a caption (the part before " - " names the left unit, the part
// after it the right one), or "mi" and "Meile" for miles. Where words of
// different units match in all but case ("m" metres, "M" miles), only those
// in the case typed count, when there are such.
std::vector<Unit> UnitsNamedBy(std::string_view word);

// "in" or "nach" between two unit words.
bool IsConnectingWord(std::string_view word);

}  // namespace umrechnen

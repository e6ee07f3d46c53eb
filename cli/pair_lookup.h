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

// A word that names a unit.
struct UnitWord {
  enum class Kind {
    kLabel,        // the unit's label ("°C", "km")
    kCaptionWord,  // its part of the pair's caption: "Meter" of "Meter - Inches"
    kExtra,        // a word besides those two: "mi" for miles, "EUR" for euros
  };
  std::string_view word;  // Windows-1252, as the table writes it
  Unit unit;
  Kind kind;
};

// Every word that UnitsNamedBy compares with, in the order it does: the
// pairs in table order, each its left unit's label and caption word, then
// its right unit's; then the extra words. A unit named twice (Celsius in two
// pairs) is listed each time.
std::vector<UnitWord> UnitWords();

// The units that `word` names, in table order: a unit label ("°C", "km"), a
// word of a caption (the part before " - " names the left unit, the part
// after it the right one), or an extra word: "mi" and "Meile" for miles,
// "Zoll" for inches, the currency codes (CHF, EUR, USD, DEM, ITL) and the
// euro sign, "ºC" and "ºF" with the ordinal sign. Where words of
// different units match in all but case ("m" metres, "M" miles), only those
// in the case typed count, when there are such.
std::vector<Unit> UnitsNamedBy(std::string_view word);

// "in" or "nach" between two unit words.
bool IsConnectingWord(std::string_view word);

}  // namespace umrechnen

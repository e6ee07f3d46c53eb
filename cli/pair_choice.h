// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which formula the leading words of a conversion name: a pair's number or
// caption (left to right, --back reverses), one unit word (the unit of the
// values), or two unit words, optionally with "in" or "nach" between them
// (from the first unit to the second). Where a second unit may stand, a word
// that is no value (IsValueWord) is one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "conversion.h"

namespace umrechnen {

struct PairChoice {
  enum class Problem {
    kNone,
    kUnknown,        // words[culprit] names no pair and no unit, nor is a value
    kUnknownNumber,  // words[0] is a number that no pair has
    kAmbiguous,      // the words fit each pair in `candidates`
    kNoCommonPair,   // two units that no pair joins
    kMissingUnit,    // "in" or "nach" without a unit after it: nothing or a value
    kBackWithUnits,  // --back given to unit words, which name the direction
  };
  Problem problem = Problem::kNone;
  umr::ConversionCode code = 0;
  std::size_t words_used = 0;           // the values follow these words
  std::size_t culprit = 0;              // the word a problem is about
  std::vector<std::size_t> candidates;  // for kAmbiguous
};

// `words` are Windows-1252 texts: the arguments that are no options, values
// included; only the leading ones are looked at. Contract: not empty.
PairChoice ChoosePair(const std::vector<std::string>& words, bool back);

}  // namespace umrechnen

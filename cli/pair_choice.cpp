// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_choice.h"

#include <algorithm>
#include <optional>

#include "pair_lookup.h"
#include "value_word.h"

namespace umrechnen {
namespace {

umr::ConversionCode CodeFrom(const Unit& from) {
  const umr::ConversionPair& pair = umr::PairTable[from.pair];
  return from.right ? pair.back : pair.forward;
}

// The distinct pairs of some units, in table order.
std::vector<std::size_t> PairsOf(const std::vector<Unit>& units) {
  std::vector<std::size_t> pairs;
  for (const Unit& unit : units) {
    if (std::find(pairs.begin(), pairs.end(), unit.pair) == pairs.end()) pairs.push_back(unit.pair);
  }
  return pairs;
}

PairChoice Problem(PairChoice::Problem problem, std::size_t culprit) {
  PairChoice choice;
  choice.problem = problem;
  choice.culprit = culprit;
  return choice;
}

}  // namespace

PairChoice ChoosePair(const std::vector<std::string>& words, bool back) {
  PairChoice choice;
  if (const std::optional<std::size_t> pair = PairOfNumberOrCaption(words[0])) {
    choice.code = back ? umr::PairTable[*pair].back : umr::PairTable[*pair].forward;
    choice.words_used = 1;
    return choice;
  }
  if (IsNumber(words[0])) return Problem(PairChoice::Problem::kUnknownNumber, 0);
  const std::vector<Unit> from = UnitsNamedBy(words[0]);
  if (from.empty()) return Problem(PairChoice::Problem::kUnknown, 0);

  // The word after the first unit, or after "in" or "nach", is the second
  // unit unless it is a value: a word that is neither is refused before
  // anything is converted, so that "inch cm 10" prints no inches in metres.
  const bool connected = words.size() > 1 && IsConnectingWord(words[1]);
  const std::size_t second = connected ? 2 : 1;
  std::vector<Unit> to;
  if (second < words.size()) {
    to = UnitsNamedBy(words[second]);
    if (to.empty() && !IsValueWord(words[second]))
      return Problem(PairChoice::Problem::kUnknown, second);
  }
  if (connected && to.empty()) return Problem(PairChoice::Problem::kMissingUnit, 1);

  std::vector<Unit> starts;  // the units of `from` that convert into one of `to`
  if (to.empty()) {
    starts = from;
    choice.words_used = 1;
  } else {
    for (const Unit& a : from) {
      for (const Unit& b : to) {
        if (a.pair == b.pair && a.right != b.right) starts.push_back(a);
      }
    }
    if (starts.empty()) return Problem(PairChoice::Problem::kNoCommonPair, second);
    choice.words_used = second + 1;
  }
  if (starts.size() > 1) {
    choice.problem = PairChoice::Problem::kAmbiguous;
    choice.candidates = PairsOf(starts);
    return choice;
  }
  if (back) return Problem(PairChoice::Problem::kBackWithUnits, 0);
  choice.code = CodeFrom(starts.front());
  return choice;
}

}  // namespace umrechnen

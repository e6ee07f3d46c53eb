// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_error.h"

#include <cstddef>
#include <string_view>

#include "conversion.h"
#include "usage_error.h"

namespace umrechnen {
namespace {

// "3 Celsius - Fahrenheit, 4 Celsius - Kelvin": number and caption, as
// --list shows them, in Windows-1252.
std::string PairNames(const std::vector<std::size_t>& pairs) {
  std::string names;
  for (const std::size_t i : pairs) {
    // Nothing is written before the first name, so one pair gives no comma and an empty list an
    // empty text.
    if (!names.empty()) names += ", ";
    // Indices count from 0, the numbers shown from 1: index 2 is printed as 3.
    names.append(std::to_string(i + 1)).append(" ").append(umr::PairTable[i].caption);
  }
  return names;
}

}  // namespace

// Each piece of a message is brought into the terminal's character set before the pieces are
// joined, since they start out in three forms: UTF-8 literals, Windows-1252 captions and the
// user's own bytes.
int PairError(const PairChoice& choice, const std::vector<std::string>& words,
              const TerminalText& terminal) {
  // Runs for every problem, even those whose message leaves the word out, so the index has to be
  // valid throughout.
  const std::string culprit = QuotedArgument(words[choice.culprit], terminal);
  const auto say = [&terminal](std::string_view utf8) { return terminal.FromUtf8(utf8); };
  const std::string see_list = say("; --list zeigt die Paare");
  switch (choice.problem) {
    case PairChoice::Problem::kAmbiguous:
      // The pair names are Windows-1252 and go through FromEngine; `say` would read them as UTF-8.
      return UsageError(culprit + say(" gehört zu mehreren Paaren (") +
                            terminal.FromEngine(PairNames(choice.candidates)) +
                            say("); die zweite Einheit oder die Nummer entscheidet"),
                        terminal);
    case PairChoice::Problem::kNoCommonPair:
      // The target is the culprit and not words[1], where "in" or "nach" may stand.
      return UsageError(say("kein Paar rechnet von ") + QuotedArgument(words[0], terminal) +
                            say(" in ") + culprit + say(" um") + see_list,
                        terminal);
    case PairChoice::Problem::kMissingUnit:
      return UsageError(say("nach ") + culprit + say(" fehlt die Einheit"), terminal);
    case PairChoice::Problem::kBackWithUnits:
      return UsageError(say("--back kehrt nur die Richtung einer Nummer oder Beschriftung um; "
                            "Einheiten nennen die Richtung selbst"),
                        terminal);
    case PairChoice::Problem::kUnknownNumber:
      return UsageError(say("kein Paar hat die Nummer ") + culprit + see_list, terminal);
    // Leaves the switch for the return below. Without a default label, a compiler can warn when a
    // new Problem has no case.
    case PairChoice::Problem::kUnknown:
    case PairChoice::Problem::kNone: break;
  }
  // The first word may be meant as a caption or a unit, so it is called a pair; a later one can
  // only be a second unit.
  return UsageError(
      say(choice.culprit == 0 ? "unbekanntes Paar " : "unbekannte Einheit ") + culprit + see_list,
      terminal);
}

}  // namespace umrechnen

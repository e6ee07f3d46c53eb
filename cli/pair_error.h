// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The usage error for words that name no single conversion.
#pragma once

#include <string>
#include <vector>

#include "pair_choice.h"
#include "terminal_text.h"

namespace umrechnen {

// Reports `choice`'s problem as a usage error of one line, quoting the words
// as the terminal gave them: where the words fit several pairs it names
// those ("3 Celsius - Fahrenheit, 4 Celsius - Kelvin"), where they fit none
// it points to --list. Returns the exit status. Contract: choice.problem is
// not kNone, and choice.culprit indexes `words`.
int PairError(const PairChoice& choice, const std::vector<std::string>& words,
              const TerminalText& terminal);

}  // namespace umrechnen

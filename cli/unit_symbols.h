// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit symbols that Windows-1252 lacks, each with the label it stands
// for there. TerminalText::UnitWordToEngine reads a unit word's symbols as
// their labels; the bash completion (write_completion.cpp) offers the
// partners of a label for its symbol as well.
#pragma once

#include <string_view>

namespace umrechnen {

struct UnitSymbol {
  char32_t code_point;
  std::string_view label;  // Windows-1252
};

inline constexpr UnitSymbol kUnitSymbols[] = {
    {U'\u2103', "\xB0\x43"},  // DEGREE CELSIUS as "°C"
    {U'\u2109', "\xB0\x46"},  // DEGREE FAHRENHEIT as "°F"
};

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight pairs as the window shows them (UTF-8), with one value each way
// whose result follows from the formula by hand: rates 0.0254 m per inch,
// 8/5 km per mile, 273.16 K at 0 °C, and SFr rates Euro 1.5486, Dollar
// 1.62 / 1.69, DM 0.786 / 0.806, Lire 0.000775 / 0.000835. The codes are
// the formulas batch lines name.
#pragma once

#include <array>
#include <string>

namespace umrechnen::test {

struct PairReference {
  int number;        // as --list shows it
  int forward_code;  // the formula from left to right; back is the next one
  const char* caption;
  const char* left_unit;
  const char* right_unit;
  const char* forward_value;
  const char* forward_result;
  const char* back_value;
  const char* back_result;
};

inline constexpr std::array<PairReference, 8> kPairs = {{
    {1, 0, "Meter - Inches", "m", "Inch", "2.54", "100", "100", "2.54"},
    {2, 2, "Kilometer - Meilen", "km", "M", "8", "5", "5", "8"},
    {3, 4, "Celsius - Fahrenheit", "°C", "°F", "100", "212", "212", "100"},
    {4, 6, "Celsius - Kelvin", "°C", "K", "0", "273.16", "373.16", "100"},
    {5, 10, "SFr - Euro", "SFr", "Euro", "1.5486", "1", "10", "15.486"},
    {6, 14, "SFr - Dollar", "SFr", "$", "162", "100", "100", "169"},
    {7, 8, "SFr - DM", "SFr", "DM", "78.6", "100", "100", "80.6"},
    {8, 12, "SFr - Lire", "SFr", "Lire", "0.775", "1000", "1000", "0.835"},
}};

inline const PairReference& Pair(int number) {
  return kPairs.at(static_cast<std::size_t>(number - 1));
}

}  // namespace umrechnen::test

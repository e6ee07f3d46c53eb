// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second, deliberately plain implementation of reading, writing and the
// formulas: every step done literally in long double, tables read with
// strtold, rounding with nearbyintl, digits via snprintf. It shares no code
// with the engine, so that each of the engine's shortcuts is checked by it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace umr::reference {

std::optional<double> Parse(std::string_view text, char separator);
// The 18 leading digits S and the decimal exponent E of v (not zero).
std::pair<std::uint64_t, int> LeadingDigits(double v);
std::string Format(double v, char separator);
// The formula result rounded to a double; nullopt for a failure.
std::optional<double> Convert(std::string_view text, int code, char separator);

}  // namespace umr::reference

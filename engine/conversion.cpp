// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include <optional>

#include "arithmetic_mode.h"
#include "conversion_constants.h"

namespace umr {

// clang-format off
const std::array<ConversionPair, 8> PairTable = {{
    {"Meter - Inches",       "m",        "Inch",  0,  1},
    {"Kilometer - Meilen",   "km",       "M",     2,  3},
    {"Celsius - Fahrenheit", "\xB0" "C", "\xB0" "F", 4, 5},
    {"Celsius - Kelvin",     "\xB0" "C", "K",     6,  7},
    {"SFr - Euro",           "SFr",      "Euro", 10, 11},
    {"SFr - Dollar",         "SFr",      "$",    14, 15},
    {"SFr - DM",             "SFr",      "DM",    8,  9},
    {"SFr - Lire",           "SFr",      "Lire", 12, 13},
}};
// clang-format on

namespace {

using namespace constants;

// The formula of a code, each operation rounded on its own, innermost first.
// Forward currency codes divide by the lower rate, back codes multiply by the
// higher one; a mile is 8/5 km exactly.
std::optional<ExtendedInMode> Evaluate(ConversionCode code, ExtendedInMode a) {
  switch (code) {
    case 0: return a / kMetresPerInch;
    case 1: return kMetresPerInch * a;
    case 2: return (a * kFive) / kEight;
    case 3: return (a * kEight) / kFive;
    case 4: return ((a * kNine) / kFive) + kThirtyTwo;
    case 5: return ((a - kThirtyTwo) * kFive) / kNine;
    case 6: return kKelvinOffset + a;
    case 7: return a - kKelvinOffset;
    case 8: return a / kDmRateForward;
    case 9: return kDmRateBack * a;
    case 10: return a / kEuroRate;
    case 11: return kEuroRate * a;
    case 12: return a / kLireRateForward;
    case 13: return kLireRateBack * a;
    case 14: return a / kDollarRateForward;
    case 15: return kDollarRateBack * a;
    default: return std::nullopt;
  }
}

std::optional<double> Convert(const ArithmeticModeScope& mode, double a, ConversionCode code) {
  const std::optional<ExtendedInMode> result = Evaluate(code, mode(Extended::FromDouble(a)));
  if (!result || !result->IsFinite()) return std::nullopt;
  // Beyond the double range (2^1024 - 2^970 or more) the rounding gives an
  // infinity: a failure, never a result.
  const double d = result->RoundToDouble();
  if (d - d != 0) return std::nullopt;
  return d;
}

}  // namespace

std::string ConversionErrorMessage(std::string_view source) {
  constexpr std::string_view kBefore = "Wert \"";
  constexpr std::string_view kAfter = "\" kann nicht umgewandelt werden!";
  std::string message;
  message.reserve(kBefore.size() + source.size() + kAfter.size());
  message.append(kBefore).append(source).append(kAfter);
  return message;
}

std::optional<NumberText> TryRechne(std::string_view source, ConversionCode code) {
  // Read outside this scope: ParseNumber holds its own, and its first call
  // may ask the desktop for the separator, which is outside code.
  const std::optional<double> a = ParseNumber(source);
  if (!a) return std::nullopt;
  return TryRechneValue(*a, code);
}

std::optional<NumberText> TryRechneValue(double a, ConversionCode code) {
  std::optional<double> result;
  {
    ArithmeticModeScope mode;
    result = Convert(mode, a, code);
  }
  if (!result) return std::nullopt;
  return FormatNumber(*result);
}

}  // namespace umr

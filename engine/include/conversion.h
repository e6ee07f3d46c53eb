// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight conversion pairs of the window and the sixteen formulas behind
// them, and TryRechne, which turns the text of one field into the text for
// the other one, or fails.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "number_text.h"

namespace umr {

// Selects one formula: a pair's forward code (left unit to right unit) is
// even, its back code is the next odd number.
using ConversionCode = std::uint8_t;
inline constexpr ConversionCode kConversionCodeCount = 16;

struct ConversionPair {
  std::string_view caption;     // radio caption, Windows-1252
  std::string_view left_unit;   // unit label right of the left field
  std::string_view right_unit;  // unit label right of the right field
  ConversionCode forward;
  ConversionCode back;
};

// Rows in the order of the window's radio items.
extern const std::array<ConversionPair, 8> PairTable;

// "Wert "<text>" kann nicht umgewandelt werden!" with the text unchanged.
std::string ConversionErrorMessage(std::string_view source);

// Reads source, evaluates the code's formula in Extended, rounds to a double
// and writes it: the result, or nullopt on any failure (no number, out of
// range, unknown code). Front ends word the failure through RechneText.
// Allocates nothing, however long the source.
std::optional<NumberText> TryRechne(std::string_view source, ConversionCode code);

// TryRechne's steps after reading: for a value read otherwise (NumberStream,
// for a text too long to hold).
std::optional<NumberText> TryRechneValue(double a, ConversionCode code);

}  // namespace umr

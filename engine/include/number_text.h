// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one text form of numbers, as the rest of the program sees it: the
// written text (NumberText, defined here), reading (ParseNumber and
// IsNumberCharacter, in parse_number.cpp), writing (FormatNumber, in
// format_number.cpp), and the process-wide decimal separator that both use
// (decimal_separator.h). The header is named for the format rather than for
// one algorithm, so no number_text.cpp goes with it. The decimal scaling
// both directions share stays inside the engine (scale_by_power_of_ten.h).
//
// Texts are Windows-1252 bytes. Both directions compute in Extended, rounding
// after every single operation, so the results are deliberately not always
// the correctly rounded ones: every digit follows from the steps as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "decimal_separator.h"

namespace umr {

// A written number: at most 22 characters ("-1.23456789012345E-300"), held
// inline so that writing never allocates.
class NumberText {
 public:
  static constexpr std::size_t kCapacity = 22;

  NumberText() = default;
  std::string_view View() const { return {chars_, length_}; }
  operator std::string_view() const { return View(); }  // NOLINT: a text is a text
  bool Empty() const { return length_ == 0; }
  friend bool operator==(const NumberText& a, std::string_view b) { return a.View() == b; }

  // For the writer: room for kCapacity characters, then the used length.
  char* Buffer() { return chars_; }
  void SetLength(std::size_t length) { length_ = static_cast<std::uint8_t>(length); }

 private:
  char chars_[kCapacity] = {};
  std::uint8_t length_ = 0;
};

// The whole text as one number, or nullopt when it is none, or too large for
// the extended range at any step, or for a double at the end. Underflow is no
// failure: tiny values become denormal doubles or zero (of the text's sign).
std::optional<double> ParseNumber(std::string_view text);

// General format with at most 15 significant digits: fixed notation from
// 1E-4 up to (not including) 1E15, scientific notation otherwise.
// Contract: v is finite.
NumberText FormatNumber(double v);

// Whether the reader takes c as part of a number whatever the separator:
// digits, signs, the exponent letters and the blank. Such a character as
// separator would make written numbers read differently.
bool IsNumberCharacter(char c);

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber over a text that arrives in pieces: the same steps and the
// same bits, in memory that does not grow with the text, so that a line of
// any length can be read as it streams in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "mantissa_accumulator.h"

namespace umr {

class NumberStream {
 public:
  // Reads with the current decimal separator.
  NumberStream();

  // The next piece of the text (Windows-1252 bytes).
  void Feed(std::string_view piece);

  // Whether the text so far can no longer be a number, whatever follows:
  // the rest need not be fed.
  bool Failed() const { return state_ == State::kFailed; }

  // What ParseNumber gives for the whole text fed.
  std::optional<double> Finish() const;

 private:
  enum class State {
    kLeadingSpaces,   // before the sign
    kInteger,         // after the sign, in the integer digits
    kFraction,        // after the separator
    kExponentSign,    // right after "E" or "e"
    kExponentDigits,  // after the exponent's sign
    kTrailingSpaces,  // after the number: only spaces may follow
    kFailed,
  };

  // The character after the mantissa's digits.
  void AfterMantissa(char c);

  char separator_;
  State state_ = State::kLeadingSpaces;
  bool negative_ = false;
  bool exponent_negative_ = false;
  std::int64_t integer_digits_ = 0;
  std::int64_t fraction_digits_ = 0;
  int exponent_ = 0;
  MantissaAccumulator mantissa_;
};

}  // namespace umr

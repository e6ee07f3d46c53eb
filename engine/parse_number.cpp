// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic_mode.h"
#include "decimal_separator.h"
#include "extended.h"
#include "mantissa_accumulator.h"
#include "number_from_parts.h"
#include "number_text.h"

namespace umr {
namespace {

constexpr char kSpace = ' ';  // only 0x20 is skipped; tabs are no blanks here

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return p_ == end_; }
  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  void SkipSpaces() {
    while (p_ != end_ && *p_ == kSpace) ++p_;
  }
  // Reads digits into the accumulator; returns how many there were.
  std::int64_t ReadDigits(const ArithmeticModeScope& mode, MantissaAccumulator& a) {
    const char* start = p_;
    while (p_ != end_ && IsDigit(*p_)) a.Push(mode, static_cast<unsigned>(*p_++ - '0'));
    return p_ - start;
  }
  // The exponent digits, consumed only while the value is below the stop.
  int ReadExponentDigits() {
    int x = 0;
    while (x < kExponentStop && p_ != end_ && IsDigit(*p_)) x = x * 10 + (*p_++ - '0');
    return x;
  }

 private:
  const char* p_;
  const char* end_;
};

}  // namespace

bool IsNumberCharacter(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e' || c == kSpace;
}

std::optional<double> ParseNumber(std::string_view text) {
  // Taken before the engine's mode is set: the first use may ask the desktop,
  // whose code must run in the caller's own mode.
  const char separator = DecimalSeparator();
  ArithmeticModeScope mode;
  Reader in(text);

  in.SkipSpaces();
  bool negative = false;
  if (in.Take('-')) {
    negative = true;
  } else {
    in.Take('+');
  }

  MantissaAccumulator a;
  const std::int64_t integer_digits = in.ReadDigits(mode, a);
  std::int64_t fraction_digits = 0;
  const bool has_separator = in.Take(separator);
  if (has_separator) fraction_digits = in.ReadDigits(mode, a);
  if (integer_digits == 0 && !has_separator) return std::nullopt;

  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    bool exponent_negative = false;
    if (in.Take('-')) {
      exponent_negative = true;
    } else {
      in.Take('+');
    }
    exponent = in.ReadExponentDigits();
    if (exponent_negative) exponent = -exponent;
  }

  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;
  return NumberFromParts(mode, a.Value(), negative, exponent, fraction_digits);
}
}  // namespace umr

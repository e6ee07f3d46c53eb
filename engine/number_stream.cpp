// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_stream.h"

#include "arithmetic_mode.h"
#include "decimal_separator.h"
#include "number_from_parts.h"

namespace umr {
namespace {

constexpr char kSpace = ' ';  // only 0x20 is skipped, as ParseNumber does

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Taken before any mode is set: the first use may ask the desktop, whose
// code must run in the caller's own mode.
NumberStream::NumberStream() : separator_(DecimalSeparator()) {}

void NumberStream::AfterMantissa(char c) {
  if (c == 'E' || c == 'e') {
    state_ = State::kExponentSign;
  } else if (c == kSpace) {
    state_ = State::kTrailingSpaces;
  } else {
    state_ = State::kFailed;
  }
}

void NumberStream::Feed(std::string_view piece) {
  if (state_ == State::kFailed) return;
  ArithmeticModeScope mode;
  const char* p = piece.data();
  const char* const end = p + piece.size();
  while (p != end) {
    const char c = *p;
    switch (state_) {
      case State::kLeadingSpaces:
        if (c == kSpace) {
          ++p;
          continue;
        }
        state_ = State::kInteger;
        if (c == '-' || c == '+') {
          negative_ = c == '-';
          ++p;
        }
        continue;
      case State::kInteger:
        if (IsDigit(c)) {
          mantissa_.Push(mode, static_cast<unsigned>(c - '0'));
          ++integer_digits_;
        } else if (c == separator_) {
          state_ = State::kFraction;
        } else if (integer_digits_ == 0) {
          state_ = State::kFailed;  // no digit and no separator
        } else {
          AfterMantissa(c);
        }
        break;
      case State::kFraction:
        if (IsDigit(c)) {
          mantissa_.Push(mode, static_cast<unsigned>(c - '0'));
          ++fraction_digits_;
        } else {
          AfterMantissa(c);
        }
        break;
      case State::kExponentSign:
        state_ = State::kExponentDigits;
        if (c == '-' || c == '+') {
          exponent_negative_ = c == '-';
          ++p;
        }
        continue;
      case State::kExponentDigits:
        // A digit once the exponent has reached the stop is not consumed, and
        // so is left over: the text is no number.
        if (IsDigit(c) && exponent_ < kExponentStop) {
          exponent_ = exponent_ * 10 + (c - '0');
        } else {
          state_ = c == kSpace ? State::kTrailingSpaces : State::kFailed;
        }
        break;
      case State::kTrailingSpaces:
        if (c != kSpace) state_ = State::kFailed;
        break;
      case State::kFailed: return;
    }
    ++p;
  }
}

std::optional<double> NumberStream::Finish() const {
  switch (state_) {
    case State::kLeadingSpaces:  // nothing but spaces
    case State::kFailed: return std::nullopt;
    case State::kInteger:
      if (integer_digits_ == 0) return std::nullopt;  // a sign alone
      break;
    case State::kFraction:
    case State::kExponentSign:
    case State::kExponentDigits:
    case State::kTrailingSpaces: break;
  }
  ArithmeticModeScope mode;
  return NumberFromParts(mode, mantissa_.Value(), negative_,
                         exponent_negative_ ? -exponent_ : exponent_, fraction_digits_);
}

}  // namespace umr

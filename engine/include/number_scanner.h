// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar of a written number, as a machine fed bytes: ParseNumber feeds
// it a whole text at once, NumberStream the pieces of one as they arrive.
// Its state after a text is the same wherever the text was cut, so the two
// cannot read differently.
//
//   number   = blank* [sign] mantissa [exponent] blank*
//   mantissa = digit+ [separator digit*] | separator digit*
//   exponent = ("E" | "e") [sign] digit*
//   blank    = " " (0x20 only; a tab is none)      sign = "+" | "-"
//
// The exponent's digits are taken only while its value is below 500, so a
// digit after that is left over and the text is no number.
//
// In a public header only because NumberStream holds a scanner; inline, so
// that a one-shot reading keeps the whole state in registers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic_mode.h"
#include "extended.h"
#include "mantissa_accumulator.h"

namespace umr {

// What the grammar has read of a number: mantissa * 10^(exponent -
// fraction_digits), negated when `negative`.
struct ScannedNumber {
  Extended mantissa;  // not finite once the accumulator has overflowed
  bool negative;
  int exponent;  // |exponent| <= 499 * 10 + 9
  std::int64_t fraction_digits;
};

class NumberScanner {
 public:
  // Reads with `separator` as the decimal separator.
  explicit NumberScanner(char separator) : separator_(separator) {}

  // Whether the grammar takes c whatever the separator is.
  static constexpr bool TakesWhateverTheSeparator(char c) {
    return IsDigit(c) || IsSign(c) || IsExponentLetter(c) || c == kBlank;
  }

  // The next bytes of the text (Windows-1252); the mantissa's digits are
  // accumulated in `mode`.
  void Feed(const ArithmeticModeScope& mode, std::string_view piece);

  // Whether the text so far can no longer be a number, whatever follows.
  bool Failed() const { return state_ == State::kFailed; }

  // What the whole text fed reads as, or nullopt when it is no number.
  std::optional<ScannedNumber> Result() const;

 private:
  enum class State {
    kLeadingBlanks,   // before the sign
    kInteger,         // after the sign, in the integer digits
    kFraction,        // after the separator
    kExponentSign,    // right after "E" or "e"
    kExponentDigits,  // after the exponent's sign
    kTrailingBlanks,  // after the number: only blanks may follow
    kFailed,
  };

  static constexpr char kBlank = ' ';
  static constexpr int kExponentStop = 500;

  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool IsSign(char c) { return c == '+' || c == '-'; }
  static constexpr bool IsExponentLetter(char c) { return c == 'E' || c == 'e'; }

  // Accumulates the digits from p on and counts them; returns the first
  // byte after them.
  const char* PushDigits(const ArithmeticModeScope& mode, const char* p, const char* end,
                         std::int64_t& count);
  static const char* SkipBlanks(const char* p, const char* end);
  // The rest of the piece after the number: blanks, or the text is none.
  void TrailingBlanks(const char* p, const char* end);

  char separator_;
  State state_ = State::kLeadingBlanks;
  bool negative_ = false;
  bool exponent_negative_ = false;
  int exponent_ = 0;
  std::int64_t integer_digits_ = 0;
  std::int64_t fraction_digits_ = 0;
  MantissaAccumulator mantissa_;
};

inline const char* NumberScanner::PushDigits(const ArithmeticModeScope& mode, const char* p,
                                             const char* end, std::int64_t& count) {
  const char* const start = p;
  while (p != end && IsDigit(*p)) mantissa_.Push(mode, static_cast<unsigned>(*p++ - '0'));
  count += p - start;
  return p;
}

inline const char* NumberScanner::SkipBlanks(const char* p, const char* end) {
  while (p != end && *p == kBlank) ++p;
  return p;
}

inline void NumberScanner::TrailingBlanks(const char* p, const char* end) {
  state_ = SkipBlanks(p, end) == end ? State::kTrailingBlanks : State::kFailed;
}

// The grammar from the first byte to the last, entered at the step the last
// piece ended in: state_ names the step under way, and a whole text runs
// straight through.
inline void NumberScanner::Feed(const ArithmeticModeScope& mode, std::string_view piece) {
  const char* p = piece.data();
  const char* const end = p + piece.size();
  switch (state_) {
    case State::kLeadingBlanks:
      p = SkipBlanks(p, end);
      if (p == end) return;
      if (IsSign(*p)) negative_ = *p++ == '-';
      state_ = State::kInteger;
      [[fallthrough]];
    case State::kInteger:
      p = PushDigits(mode, p, end, integer_digits_);
      if (p == end) return;
      if (*p == separator_) {
        ++p;
      } else if (integer_digits_ == 0) {
        state_ = State::kFailed;  // no digit and no separator
        return;
      }
      // Without a separator the fraction's step reads no digit and goes on
      // with the byte after the integer digits.
      state_ = State::kFraction;
      [[fallthrough]];
    case State::kFraction:
      p = PushDigits(mode, p, end, fraction_digits_);
      if (p == end) return;
      if (!IsExponentLetter(*p)) return TrailingBlanks(p, end);
      ++p;
      state_ = State::kExponentSign;
      [[fallthrough]];
    case State::kExponentSign:
      if (p == end) return;
      if (IsSign(*p)) exponent_negative_ = *p++ == '-';
      state_ = State::kExponentDigits;
      [[fallthrough]];
    case State::kExponentDigits:
      while (p != end && exponent_ < kExponentStop && IsDigit(*p))
        exponent_ = exponent_ * 10 + (*p++ - '0');
      if (p == end) return;
      // A digit once the exponent has reached the stop is left over too.
      return TrailingBlanks(p, end);
    case State::kTrailingBlanks: return TrailingBlanks(p, end);
    case State::kFailed: return;
  }
}

inline std::optional<ScannedNumber> NumberScanner::Result() const {
  switch (state_) {
    case State::kLeadingBlanks:  // nothing but blanks
    case State::kFailed: return std::nullopt;
    case State::kInteger:
      if (integer_digits_ == 0) return std::nullopt;  // a sign alone
      break;
    case State::kFraction:
    case State::kExponentSign:
    case State::kExponentDigits:
    case State::kTrailingBlanks: break;
  }
  return ScannedNumber{mantissa_.Value(), negative_, exponent_negative_ ? -exponent_ : exponent_,
                       fraction_digits_};
}

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Extended: the 80-bit extended floating-point format (sign, 15-bit exponent
// with bias 16383, 64-bit significand with an explicit leading bit),
// rounding every operation to nearest, ties to even.
//
// Every digit the engine reads or writes depends on this arithmetic, so the
// number algorithms use only these types and never the C++ `long double`.
// Two implementations give the very same bits, and the build picks one (CMake
// option UMR_EXTENDED_BACKEND, which sets UMR_EXTENDED_X87):
//  - x87 (extended_x87.h): the x87 unit, where long double is this format;
//  - software (extended_soft.h): integer arithmetic, for any 64-bit target.
//
// On the x87 every operation is right only in the engine's arithmetic mode
// (arithmetic_mode.h), so the types say where it holds, alike for both backends:
//  - Extended holds a value. It is built (FromBits, constexpr; FromUint64,
//    FromDouble; all exact), negated and taken apart (SignExponent,
//    Significand) in any mode, and has no arithmetic.
//  - ExtendedInMode computes: + - * / (with Extended or ExtendedInMode on
//    either side), unary -, ==, <, IsFinite, RoundToInt64, RoundToDouble.
//    Only an ArithmeticModeScope hands one out (`mode(x)`), so arithmetic
//    without the mode does not compile. It converts back to Extended to be
//    kept.
//
// An ExtendedInMode must not outlive the scope that made it: a function
// returns one only to a caller that holds the scope and passed it in, as
// ScaleByPowerOfTen does. The compiler cannot enforce that. C++ gives a
// value no lifetime, so `ExtendedInMode Leak(Extended a) {
// ArithmeticModeScope m; return m(a); }` compiles; Clang's
// [[clang::lifetimebound]] would flag that one return but not a copy of the
// value or a result computed from it; and a type that can be neither copied
// nor moved could not be assigned or held in an optional, which the engine
// needs. On the software backend an escaped value is still right. On the x87
// it computes in the caller's mode, and the tests guard that: the
// ArithmeticMode tests run Rechne, ParseNumber and FormatNumber, which hold
// the engine's only scopes, under foreign control words (53-bit precision,
// directed rounding) on inputs whose digits move with the precision or the
// rounding of their own steps.
#pragma once

#include <concepts>
#include <cstdint>

#if !defined(UMR_EXTENDED_X87)
#error "UMR_EXTENDED_X87 (1 or 0) comes from the build: see the CMake option UMR_EXTENDED_BACKEND"
#endif

#if UMR_EXTENDED_X87
#include "extended_x87.h"
namespace umr {
using ExtendedBackend = X87Extended;
inline constexpr char kExtendedBackend[] = "x87";
}  // namespace umr
#else
#include "extended_soft.h"
namespace umr {
using ExtendedBackend = SoftExtended;
inline constexpr char kExtendedBackend[] = "software";
}  // namespace umr
#endif

namespace umr {

class ArithmeticModeScope;
class ExtendedInMode;

class Extended {
 public:
  constexpr Extended() = default;  // +0

  // The value with the given sign-and-exponent field and significand, as the
  // format stores them; only normal numbers (leading bit set) are needed.
  static constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Extended(ExtendedBackend::FromBits(sign_exponent, significand));
  }

  // Exact: every 64-bit integer and every double is an extended value.
  static Extended FromUint64(std::uint64_t n) { return Extended(ExtendedBackend::FromUint64(n)); }
  static Extended FromDouble(double d) { return Extended(ExtendedBackend::FromDouble(d)); }

  // Exact: flips the sign bit only.
  Extended operator-() const { return Extended(-value_); }

  // The stored fields, for tests and for exact tables.
  std::uint16_t SignExponent() const { return value_.SignExponent(); }
  std::uint64_t Significand() const { return value_.Significand(); }

 private:
  friend class ExtendedInMode;
  constexpr explicit Extended(ExtendedBackend value) : value_(value) {}

  ExtendedBackend value_;
};

// Extended or ExtendedInMode: the operands of arithmetic, of which at least
// one must be in mode.
template <class T>
concept ExtendedOperand = std::same_as<T, Extended> || std::same_as<T, ExtendedInMode>;
template <class A, class B>
concept AnyInMode = std::same_as<A, ExtendedInMode> || std::same_as<B, ExtendedInMode>;
template <class A, class B>
concept ExtendedOperandsInMode = ExtendedOperand<A> && ExtendedOperand<B> && AnyInMode<A, B>;

// An Extended value inside an ArithmeticModeScope: the only way to compute.
// Its operators and their helpers are always inlined: they must cost
// nothing, and left to its budget GCC 12 counts them and stops inlining the
// digit loop into ParseNumber on the software backend (about 10% more
// instructions per conversion).
class ExtendedInMode {
 public:
  operator Extended() const { return Extended(value_); }  // NOLINT: keeping a result is safe

  // clang-format 14 and 19 indent a requires-clause differently; this
  // block keeps one layout for both.
  // clang-format off
  template <class A, class B>
  requires ExtendedOperandsInMode<A, B>
  [[gnu::always_inline]] friend ExtendedInMode operator+(A a, B b) { return Add(Of(a), Of(b)); }
  template <class A, class B>
  requires ExtendedOperandsInMode<A, B>
  [[gnu::always_inline]] friend ExtendedInMode operator-(A a, B b) {
    return Subtract(Of(a), Of(b));
  }
  template <class A, class B>
  requires ExtendedOperandsInMode<A, B>
  [[gnu::always_inline]] friend ExtendedInMode operator*(A a, B b) {
    return Multiply(Of(a), Of(b));
  }
  template <class A, class B>
  requires ExtendedOperandsInMode<A, B>
  [[gnu::always_inline]] friend ExtendedInMode operator/(A a, B b) { return Divide(Of(a), Of(b)); }
  // clang-format on
  ExtendedInMode operator-() const { return ExtendedInMode(-value_); }
  // IEEE comparisons: false whenever a NaN takes part; -0 equals +0.
  friend bool operator==(ExtendedInMode a, ExtendedInMode b) { return Equal(a.value_, b.value_); }
  friend bool operator<(ExtendedInMode a, ExtendedInMode b) { return Less(a.value_, b.value_); }

  // False once an operation has left the finite range: an overflow gives an
  // infinity, which every later step of the engine keeps, so a single check
  // at the end of a computation sees every overflow on the way.
  bool IsFinite() const { return value_.IsFinite(); }

  // Nearest integer, ties to even. Contract: |value| < 2^63.
  std::int64_t RoundToInt64() const { return value_.RoundToInt64(); }

  // Nearest double, ties to even, with gradual underflow; an infinity when
  // the magnitude is 2^1024 - 2^970 or more.
  double RoundToDouble() const { return value_.RoundToDouble(); }

 private:
  friend class ArithmeticModeScope;
  explicit ExtendedInMode(Extended x) : value_(x.value_) {}
  explicit ExtendedInMode(ExtendedBackend value) : value_(value) {}
  // The backend's arithmetic, which the x87 backend opens to this class
  // alone (and not to the operators above, which are no members).
  [[gnu::always_inline]] static ExtendedInMode Add(ExtendedBackend a, ExtendedBackend b) {
    return ExtendedInMode(a + b);
  }
  [[gnu::always_inline]] static ExtendedInMode Subtract(ExtendedBackend a, ExtendedBackend b) {
    return ExtendedInMode(a - b);
  }
  [[gnu::always_inline]] static ExtendedInMode Multiply(ExtendedBackend a, ExtendedBackend b) {
    return ExtendedInMode(a * b);
  }
  [[gnu::always_inline]] static ExtendedInMode Divide(ExtendedBackend a, ExtendedBackend b) {
    return ExtendedInMode(a / b);
  }
  static bool Equal(ExtendedBackend a, ExtendedBackend b) { return a == b; }
  static bool Less(ExtendedBackend a, ExtendedBackend b) { return a < b; }
  static ExtendedBackend Of(Extended x) { return x.value_; }
  static ExtendedBackend Of(ExtendedInMode x) { return x.value_; }

  ExtendedBackend value_;
};

}  // namespace umr

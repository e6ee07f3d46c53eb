// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// X87Extended: Extended on the x87 unit, whose `long double` is exactly the
// 80-bit format (sign, 15-bit exponent with bias 16383, 64-bit significand
// with an explicit leading bit). Each operation is one x87 instruction,
// rounded as the control word says: the engine holds it at 64-bit precision
// and round to nearest (arithmetic_mode.h).
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

#if !(defined(__x86_64__) || defined(__i386__)) || !(defined(__GNUC__) || defined(__clang__))
// Elsewhere the build must choose -DUMR_EXTENDED_BACKEND=software.
#error "The x87 backend of Extended needs x86 with GCC or Clang"
#endif
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double must be the x87 80-bit format with a 64-bit significand");

namespace umr {

class X87Extended {
 public:
  constexpr X87Extended() = default;  // +0

  // The value with the given sign-and-exponent field and significand, as the
  // format stores them; only normal numbers (leading bit set) are needed.
  static constexpr X87Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    const int exponent = (sign_exponent & 0x7FFF) - 16383 - 63;
    long double v = static_cast<long double>(significand) * Pow2(exponent);
    return X87Extended((sign_exponent & 0x8000) ? -v : v);
  }

  // Exact: every 64-bit integer and every double is an extended value.
  static X87Extended FromUint64(std::uint64_t n) {
    return X87Extended(static_cast<long double>(n));
  }
  static X87Extended FromDouble(double d) { return X87Extended(static_cast<long double>(d)); }

  // Exact in any mode: flips the sign bit (fchs).
  X87Extended operator-() const { return X87Extended(-v_); }

  // The stored fields, for tests and for exact tables.
  std::uint16_t SignExponent() const { return Bits().sign_exponent; }
  std::uint64_t Significand() const { return Bits().significand; }

 private:
  // The arithmetic, right only in the engine's mode: reachable only through
  // ExtendedInMode (extended.h), which an ArithmeticModeScope hands out.
  friend class ExtendedInMode;

  X87Extended operator+(X87Extended b) const { return X87Extended(v_ + b.v_); }
  X87Extended operator-(X87Extended b) const { return X87Extended(v_ - b.v_); }
  X87Extended operator*(X87Extended b) const { return X87Extended(v_ * b.v_); }
  X87Extended operator/(X87Extended b) const { return X87Extended(v_ / b.v_); }
  // < raises the invalid exception on a NaN, which traps where it is unmasked.
  bool operator==(X87Extended b) const { return v_ == b.v_; }
  bool operator<(X87Extended b) const { return v_ < b.v_; }

  // False once an operation has left the finite range (inf - inf is a NaN).
  bool IsFinite() const { return v_ - v_ == 0; }

  // Nearest integer, ties to even. Contract: |value| < 2^63.
  std::int64_t RoundToInt64() const {
    std::int64_t n;
    // fistp rounds with the control word's mode, round to nearest.
    asm("fistpll %0" : "=m"(n) : "t"(v_) : "st");
    return n;
  }

  // Nearest double, ties to even, with gradual underflow; an infinity when
  // the magnitude is 2^1024 - 2^970 or more.
  double RoundToDouble() const { return static_cast<double>(v_); }

  struct Layout {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::uint16_t padding[3];
  };
  static_assert(sizeof(Layout) == sizeof(long double));

  constexpr explicit X87Extended(long double v) : v_(v) {}

  // 2^e by repeated squaring: every step is exact (powers of two), which
  // keeps FromBits usable in constant expressions.
  static constexpr long double Pow2(int e) {
    long double result = 1.0L;
    long double base = e < 0 ? 0.5L : 2.0L;
    unsigned n = e < 0 ? static_cast<unsigned>(-e) : static_cast<unsigned>(e);
    while (true) {
      if (n & 1) result *= base;
      n >>= 1;
      if (n == 0) return result;
      base *= base;
    }
  }

  Layout Bits() const {
    Layout layout{};
    __builtin_memcpy(&layout, &v_, 10);
    return layout;
  }

  long double v_ = 0.0L;
};

}  // namespace umr

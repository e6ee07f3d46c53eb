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
  // Put in place bit for bit, never computed: exact in any mode.
  static constexpr X87Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return X87Extended(std::bit_cast<long double>(Layout{significand, sign_exponent, {}}));
  }

  // Exact in any mode: every 64-bit integer and every double is an extended
  // value, and loading one (fild, fld) never rounds. Only the compiler's own
  // conversion of an integer of 2^63 or more would: it loads it as negative
  // and adds 2^64, an addition the control word's precision rounds. Such an
  // integer already has its leading bit set, so it is put in place as it is.
  static X87Extended FromUint64(std::uint64_t n) {
    if (n < kTwoToThe63) return X87Extended(static_cast<long double>(static_cast<std::int64_t>(n)));
    return FromBits(kBias + 63, n);  // 2^63 <= n < 2^64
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

  static constexpr std::uint16_t kBias = 16383;
  static constexpr std::uint64_t kTwoToThe63 = std::uint64_t{1} << 63;

  // The format in memory: the significand, then sign and exponent, then
  // padding up to the size of long double.
  struct Layout {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::uint16_t padding[3];
  };
  static_assert(sizeof(Layout) == sizeof(long double));

  constexpr explicit X87Extended(long double v) : v_(v) {}

  Layout Bits() const {
    Layout layout{};
    __builtin_memcpy(&layout, &v_, 10);
    return layout;
  }

  long double v_ = 0.0L;
};

}  // namespace umr

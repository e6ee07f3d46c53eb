// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended: the 80-bit extended format in integer arithmetic, for
// processors without an x87 unit. It computes every operation bit for bit as
// the x87 does in the engine's mode (64-bit precision, round to nearest with
// ties to even, every exception masked):
//  - normal numbers, denormals (an exact result below 2^-16382 is rounded
//    once, at the position of the denormal's last bit), signed zeros;
//  - an infinity on overflow;
//  - the x87's NaNs: 0/0, inf - inf, 0 * inf and inf / inf give the default
//    NaN (sign set, significand 0xC000000000000000), a NaN operand comes back
//    quietened, and encodings the x87 does not support (a clear leading bit
//    with a non-zero exponent) give the default NaN too.
//
// The hot cases (normal operands and results) are inline below; zeros,
// infinities, NaNs, denormal operands and results outside the normal range
// go to extended_soft.cpp.
#pragma once

#include <bit>
#include <cstdint>

#if !defined(__SIZEOF_INT128__)
#error "SoftExtended needs unsigned __int128 (GCC or Clang on a 64-bit target)"
#endif

namespace umr {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  // The value with the given sign-and-exponent field and significand, as the
  // format stores them.
  static constexpr SoftExtended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return SoftExtended(sign_exponent, significand);
  }

  // Exact: every 64-bit integer and every double is an extended value.
  static SoftExtended FromUint64(std::uint64_t n);
  static SoftExtended FromDouble(double d);

  SoftExtended operator-() const { return SoftExtended(sign_exponent_ ^ 0x8000, significand_); }

  // False for infinities and NaNs (and unsupported encodings, which the x87
  // treats as NaNs).
  bool IsFinite() const;

  // Nearest integer, ties to even. Contract: |value| < 2^63; outside it,
  // like the x87's fistp, the "integer indefinite" -2^63.
  std::int64_t RoundToInt64() const;

  // Nearest double, ties to even, with gradual underflow; an infinity when
  // the magnitude is 2^1024 - 2^970 or more.
  double RoundToDouble() const;

  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

 private:
  constexpr SoftExtended(std::uint16_t sign_exponent, std::uint64_t significand)
      : significand_(significand), sign_exponent_(sign_exponent) {}

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

SoftExtended operator+(SoftExtended a, SoftExtended b);
SoftExtended operator-(SoftExtended a, SoftExtended b);
SoftExtended operator*(SoftExtended a, SoftExtended b);
SoftExtended operator/(SoftExtended a, SoftExtended b);
// IEEE comparisons: false whenever a NaN takes part; -0 equals +0.
bool operator==(SoftExtended a, SoftExtended b);
bool operator<(SoftExtended a, SoftExtended b);

namespace soft_extended {

// GCC's and Clang's 128-bit integer (__extension__: no -Wpedantic warning).
__extension__ typedef unsigned __int128 Uint128;

inline constexpr int kBias = 16383;
// The exponent field of infinities and NaNs; normal numbers have 1 to 0x7FFE.
inline constexpr int kInfinityExponent = 0x7FFF;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
// Of the 64 bits below a significand: exactly one half of its last unit.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// A finite, non-zero value sign * significand * 2^(exponent - kBias - 63)
// with the significand's leading bit set. Denormal operands are normalised
// into it, so their exponent lies below 1.
struct Unpacked {
  std::uint16_t sign;
  int exponent;
  std::uint64_t significand;
};

inline bool IsNormal(SoftExtended x) {
  const unsigned exponent = x.SignExponent() & kExponentMask;
  return exponent - 1u < kInfinityExponent - 1u && (x.Significand() >> 63) != 0;
}

inline Unpacked UnpackNormal(SoftExtended x) {
  return {static_cast<std::uint16_t>(x.SignExponent() & kSignBit), x.SignExponent() & kExponentMask,
          x.Significand()};
}

// x >> n with every bit shifted out folded into bit 0 ("sticky"), so that
// rounding at a position at least two bits higher still sees them.
inline Uint128 ShiftRightSticky(Uint128 x, int n) {
  if (n == 0) return x;
  if (n >= 128) return x != 0 ? 1 : 0;
  return (x >> n) | ((x << (128 - n)) != 0 ? 1 : 0);
}

inline int CountLeadingZeros(Uint128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// Rounding below the normal range (to a denormal or zero) and above it (to
// an infinity); the arguments are those of Round.
SoftExtended RoundOutsideNormalRange(std::uint16_t sign, int exponent, Uint128 wide);

// The extended value nearest to sign * wide * 2^(exponent - kBias - 127),
// ties to even. Contract: bit 127 of wide is set, and bit 0 is set whenever
// the exact result has bits below it (they cannot make a tie then).
inline SoftExtended Round(std::uint16_t sign, int exponent, Uint128 wide) {
  if (exponent < 1 || exponent >= kInfinityExponent) [[unlikely]] {
    return RoundOutsideNormalRange(sign, exponent, wide);
  }
  auto significand = static_cast<std::uint64_t>(wide >> 64);
  const auto rest = static_cast<std::uint64_t>(wide);
  if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
    if (++significand == 0) {
      // 2^64 - 1 rounded up: 2^64, the next binade. Carried out of the
      // largest binade this gives field 0x7FFF with the leading bit alone,
      // exactly the infinity that the overflow must give.
      significand = kLeadingBit;
      ++exponent;
    }
  }
  return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

inline SoftExtended Multiply(Unpacked a, Unpacked b) {
  // Two significands in [2^63, 2^64) multiply exactly into [2^126, 2^128).
  Uint128 product = static_cast<Uint128>(a.significand) * b.significand;
  int exponent = a.exponent + b.exponent - kBias + 1;
  if ((product >> 127) == 0) {
    product <<= 1;
    --exponent;
  }
  return Round(a.sign ^ b.sign, exponent, product);
}

struct QuotientAndRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// high * 2^64 divided by divisor. Contract: high < divisor, so that the
// quotient fits in 64 bits.
inline QuotientAndRemainder DivideShifted(std::uint64_t high, std::uint64_t divisor) {
  const Uint128 dividend = static_cast<Uint128>(high) << 64;
  return {static_cast<std::uint64_t>(dividend / divisor),
          static_cast<std::uint64_t>(dividend % divisor)};
}

inline SoftExtended Divide(Unpacked a, Unpacked b) {
  const auto sign = static_cast<std::uint16_t>(a.sign ^ b.sign);
  const int exponent = a.exponent - b.exponent + kBias;
  if (a.significand >= b.significand) {
    // a / b = 1 + (a - b) / b lies in [1, 2): the leading one at bit 127,
    // 64 quotient bits below it (the last of them is the rounding bit), and
    // the remainder sticky. (a - b) < b keeps the quotient in 64 bits.
    const auto [q, r] = DivideShifted(a.significand - b.significand, b.significand);
    const Uint128 wide = (Uint128{1} << 127) | (static_cast<Uint128>(q) << 63) | (r != 0 ? 1 : 0);
    return Round(sign, exponent, wide);
  }
  // a / b lies in (1/2, 1): all 64 quotient bits are significand, and the
  // remainder r says on which side of one half the rest, r / b of a unit,
  // lies. Never on it: a / b = (q + 1/2) * 2^-64 would make b * (2q + 1) a
  // multiple of 2^65, with b < 2^64 and 2q + 1 odd. (For the same reason
  // the quotient above never ends in a tie either.)
  const auto [q, r] = DivideShifted(a.significand, b.significand);
  const std::uint64_t rest = r == 0 ? 0 : r < b.significand - r ? 1 : kHalf | 1;
  return Round(sign, exponent - 1, (static_cast<Uint128>(q) << 64) | rest);
}

// a + b for finite, non-zero operands.
inline SoftExtended Add(Unpacked a, Unpacked b) {
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    const Unpacked t = a;
    a = b;
    b = t;
  }
  // The larger magnitude at bits 126..63, one bit free above for a carry;
  // the smaller one aligned to it, its lost bits sticky. Shifts of up to 63
  // lose nothing; any longer one leaves the smaller operand below half a
  // unit of the larger, so a difference cancels at most one leading bit and
  // the sticky bit stays far below the rounding position.
  const Uint128 larger = static_cast<Uint128>(a.significand) << 63;
  const Uint128 smaller =
      ShiftRightSticky(static_cast<Uint128>(b.significand) << 63, a.exponent - b.exponent);
  if (a.sign == b.sign) {
    Uint128 sum = larger + smaller;
    int exponent = a.exponent + 1;
    if ((sum >> 127) == 0) {
      sum <<= 1;
      --exponent;
    }
    return Round(a.sign, exponent, sum);
  }
  const Uint128 difference = larger - smaller;
  if (difference == 0) return SoftExtended();  // x - x is +0 when rounding to nearest
  const int zeros = CountLeadingZeros(difference);
  return Round(a.sign, a.exponent + 1 - zeros, difference << zeros);
}

inline Unpacked Negated(Unpacked x) {
  return {static_cast<std::uint16_t>(x.sign ^ kSignBit), x.exponent, x.significand};
}

// The operations on any other operands: zeros, infinities, NaNs, denormals.
SoftExtended AddSpecial(SoftExtended a, SoftExtended b, bool subtract);
SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b);
SoftExtended DivideSpecial(SoftExtended a, SoftExtended b);
SoftExtended FromDoubleSpecial(std::uint64_t bits);
double RoundToDoubleSpecial(SoftExtended x);

// fistp's answer to a NaN, an infinity or an integer beyond 64 bits.
inline constexpr std::int64_t kIntegerIndefinite = INT64_MIN;

}  // namespace soft_extended

inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    return Add(UnpackNormal(a), UnpackNormal(b));
  }
  return AddSpecial(a, b, false);
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    return Add(UnpackNormal(a), Negated(UnpackNormal(b)));
  }
  return AddSpecial(a, b, true);
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    return Multiply(UnpackNormal(a), UnpackNormal(b));
  }
  return MultiplySpecial(a, b);
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    return Divide(UnpackNormal(a), UnpackNormal(b));
  }
  return DivideSpecial(a, b);
}

inline SoftExtended SoftExtended::FromUint64(std::uint64_t n) {
  if (n == 0) return SoftExtended();
  const int zeros = std::countl_zero(n);
  return SoftExtended(static_cast<std::uint16_t>(soft_extended::kBias + 63 - zeros), n << zeros);
}

inline SoftExtended SoftExtended::FromDouble(double d) {
  using namespace soft_extended;
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const auto field = static_cast<unsigned>(bits >> 52) & 0x7FF;
  if (field - 1u >= 0x7FEu) [[unlikely]] {
    return FromDoubleSpecial(bits);  // 0, denormal, inf, NaN
  }
  // A normal double: its 52 fraction bits under the leading one, and the
  // exponent rebiased from 1023 to 16383.
  const auto sign = static_cast<std::uint16_t>((bits >> 48) & kSignBit);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  return SoftExtended(static_cast<std::uint16_t>(sign | (field - 1023 + kBias)),
                      kLeadingBit | (fraction << 11));
}

inline bool SoftExtended::IsFinite() const {
  const unsigned exponent = sign_exponent_ & soft_extended::kExponentMask;
  // A zero exponent holds zeros and denormals; any other finite one needs
  // the leading bit (without it the x87 does not take the number).
  return exponent == 0 ||
         (exponent != soft_extended::kInfinityExponent && (significand_ >> 63) != 0);
}

inline std::int64_t SoftExtended::RoundToInt64() const {
  using namespace soft_extended;
  if (!IsFinite()) return kIntegerIndefinite;
  const int exponent = (sign_exponent_ & kExponentMask) - kBias;  // of the leading bit
  if (exponent < -1) return 0;                    // below one half, denormals and zeros included
  if (exponent >= 63) return kIntegerIndefinite;  // 2^63 or more; -2^63 itself is the same bits
  // The integer part is the significand shifted right by 63 - exponent
  // (1 to 64 bits); the bits shifted out, left-aligned, decide the rounding.
  const int shift = 63 - exponent;
  std::uint64_t magnitude = shift == 64 ? 0 : significand_ >> shift;
  const std::uint64_t rest = significand_ << (64 - shift);
  if (rest > kHalf || (rest == kHalf && (magnitude & 1) != 0)) ++magnitude;
  // Up to 2^63 after rounding: -2^63 fits, +2^63 does not and gives the
  // indefinite, which has the same bits.
  const std::uint64_t negative = sign_exponent_ & kSignBit;
  return static_cast<std::int64_t>(negative != 0 ? 0 - magnitude : magnitude);
}

inline double SoftExtended::RoundToDouble() const {
  using namespace soft_extended;
  const int exponent = (sign_exponent_ & kExponentMask) - kBias;
  if (!IsNormal(*this) || exponent < -1022 || exponent > 1023) [[unlikely]] {
    return RoundToDoubleSpecial(*this);
  }
  // The top 53 significand bits, the 11 below them decide the rounding.
  std::uint64_t mantissa = significand_ >> 11;
  const std::uint64_t rest = significand_ & 0x7FF;
  if (rest > 0x400 || (rest == 0x400 && (mantissa & 1) != 0)) ++mantissa;
  // Adding the mantissa with its leading one adds one to the exponent field:
  // hence exponent + 1022. A mantissa rounded up to 2^53 adds one more,
  // which is the next binade, or the infinity above 2^1024 - 2^970.
  const std::uint64_t sign = static_cast<std::uint64_t>(sign_exponent_ & kSignBit) << 48;
  return std::bit_cast<double>(sign |
                               ((static_cast<std::uint64_t>(exponent + 1022) << 52) + mantissa));
}

}  // namespace umr

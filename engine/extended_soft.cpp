// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rare cases of SoftExtended: zeros, infinities, NaNs, denormal
// operands, results outside the normal range, conversions of such values,
// and the comparisons. Each follows what the x87 unit does with its
// exceptions masked.
#include "extended_soft.h"

namespace umr {
namespace soft_extended {
namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The x87's answer to an invalid operation: the "real indefinite".
constexpr SoftExtended kDefaultNaN = SoftExtended::FromBits(0xFFFF, 0xC000000000000000);

enum class Kind { kZero, kFinite, kInfinity, kNaN, kUnsupported };

Kind Classify(SoftExtended x) {
  const unsigned exponent = x.SignExponent() & kExponentMask;
  const std::uint64_t significand = x.Significand();
  // A zero exponent with the leading bit set is a pseudo-denormal, which the
  // x87 reads as exponent 1: finite like the denormals.
  if (exponent == 0) return significand == 0 ? Kind::kZero : Kind::kFinite;
  // Unnormals, pseudo-infinities and pseudo-NaNs: the x87 refuses them.
  if ((significand >> 63) == 0) return Kind::kUnsupported;
  if (exponent != kInfinityExponent) return Kind::kFinite;
  return significand == kLeadingBit ? Kind::kInfinity : Kind::kNaN;
}

std::uint16_t Sign(SoftExtended x) {
  return x.SignExponent() & kSignBit;
}

SoftExtended Zero(std::uint16_t sign) {
  return SoftExtended::FromBits(sign, 0);
}

SoftExtended Infinity(std::uint16_t sign) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | kInfinityExponent), kLeadingBit);
}

// A finite, non-zero value with its significand normalised. A denormal's
// field 0 stands for exponent 1 without the leading bit.
Unpacked Unpack(SoftExtended x) {
  const unsigned field = x.SignExponent() & kExponentMask;
  const int exponent = field == 0 ? 1 : static_cast<int>(field);
  const int zeros = std::countl_zero(x.Significand());
  return {Sign(x), exponent - zeros, x.Significand() << zeros};
}

// The value back in the format: exact, as it came from one (denormals stay
// denormal, a pseudo-denormal becomes the normal number it stands for).
SoftExtended Pack(Unpacked x) {
  return Round(x.sign, x.exponent, static_cast<Uint128>(x.significand) << 64);
}

SoftExtended Quietened(SoftExtended nan) {
  return SoftExtended::FromBits(nan.SignExponent(), nan.Significand() | kQuietBit);
}

// The x87's choice between NaN operands: a quiet NaN before a signalling
// one, else the larger significand, else the positive one; quietened.
SoftExtended PropagateNaN(SoftExtended a, Kind a_kind, SoftExtended b, Kind b_kind) {
  if (b_kind != Kind::kNaN) return Quietened(a);
  if (a_kind != Kind::kNaN) return Quietened(b);
  const bool a_quiet = (a.Significand() & kQuietBit) != 0;
  const bool b_quiet = (b.Significand() & kQuietBit) != 0;
  if (a_quiet != b_quiet) return a_quiet ? a : b;
  if (a.Significand() != b.Significand())
    return Quietened(a.Significand() > b.Significand() ? a : b);
  return Quietened(Sign(a) == 0 ? a : b);
}

bool TakesPartAsNaN(Kind kind) {
  return kind == Kind::kNaN || kind == Kind::kUnsupported;
}

// The result every operation gives when a NaN or an unsupported encoding
// takes part. Contract: one of them does.
SoftExtended NaNResult(SoftExtended a, Kind a_kind, SoftExtended b, Kind b_kind) {
  if (a_kind == Kind::kUnsupported || b_kind == Kind::kUnsupported) return kDefaultNaN;
  return PropagateNaN(a, a_kind, b, b_kind);
}

// Magnitude order of two supported, non-NaN values: the exponent field
// (0 counted as 1) first, then the significand, which carries the leading
// bit; so denormals, pseudo-denormals, normals and infinity order right.
int CompareMagnitudes(SoftExtended a, SoftExtended b) {
  const auto effective = [](SoftExtended x) {
    const unsigned field = x.SignExponent() & kExponentMask;
    return field == 0 ? 1u : field;
  };
  if (effective(a) != effective(b)) return effective(a) < effective(b) ? -1 : 1;
  if (a.Significand() != b.Significand()) return a.Significand() < b.Significand() ? -1 : 1;
  return 0;
}

}  // namespace

SoftExtended RoundOutsideNormalRange(std::uint16_t sign, int exponent, Uint128 wide) {
  if (exponent >= kInfinityExponent) return Infinity(sign);
  // Below 2^-16382: the exact result is denormalised (shifted to exponent
  // 1, whose field is 0 without the leading bit) and then rounded once.
  wide = ShiftRightSticky(wide, 1 - exponent);
  auto significand = static_cast<std::uint64_t>(wide >> 64);
  const auto rest = static_cast<std::uint64_t>(wide);
  if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) ++significand;
  // Rounding up may reach 2^63, the smallest normal number: field 1. No
  // carry beyond, as the shifted significand was below 2^63.
  const auto field = static_cast<std::uint16_t>(significand >> 63);
  return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | field), significand);
}

SoftExtended AddSpecial(SoftExtended a, SoftExtended b, bool subtract) {
  const Kind a_kind = Classify(a);
  const Kind b_kind = Classify(b);
  // A NaN keeps its sign in a subtraction: negate only afterwards.
  if (TakesPartAsNaN(a_kind) || TakesPartAsNaN(b_kind)) return NaNResult(a, a_kind, b, b_kind);
  if (subtract) b = -b;
  if (a_kind == Kind::kInfinity) {
    return b_kind == Kind::kInfinity && Sign(a) != Sign(b) ? kDefaultNaN : a;
  }
  if (b_kind == Kind::kInfinity) return b;
  if (a_kind == Kind::kZero && b_kind == Kind::kZero) {
    return Zero(Sign(a) & Sign(b));  // -0 only for -0 + -0
  }
  if (a_kind == Kind::kZero) return Pack(Unpack(b));
  if (b_kind == Kind::kZero) return Pack(Unpack(a));
  return Add(Unpack(a), Unpack(b));
}

SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b) {
  const Kind a_kind = Classify(a);
  const Kind b_kind = Classify(b);
  if (TakesPartAsNaN(a_kind) || TakesPartAsNaN(b_kind)) return NaNResult(a, a_kind, b, b_kind);
  const auto sign = static_cast<std::uint16_t>(Sign(a) ^ Sign(b));
  if (a_kind == Kind::kInfinity || b_kind == Kind::kInfinity) {
    return a_kind == Kind::kZero || b_kind == Kind::kZero ? kDefaultNaN : Infinity(sign);
  }
  if (a_kind == Kind::kZero || b_kind == Kind::kZero) return Zero(sign);
  return Multiply(Unpack(a), Unpack(b));
}

SoftExtended DivideSpecial(SoftExtended a, SoftExtended b) {
  const Kind a_kind = Classify(a);
  const Kind b_kind = Classify(b);
  if (TakesPartAsNaN(a_kind) || TakesPartAsNaN(b_kind)) return NaNResult(a, a_kind, b, b_kind);
  const auto sign = static_cast<std::uint16_t>(Sign(a) ^ Sign(b));
  if (a_kind == Kind::kInfinity) return b_kind == Kind::kInfinity ? kDefaultNaN : Infinity(sign);
  if (b_kind == Kind::kInfinity) return Zero(sign);
  if (b_kind == Kind::kZero) return a_kind == Kind::kZero ? kDefaultNaN : Infinity(sign);
  if (a_kind == Kind::kZero) return Zero(sign);
  return Divide(Unpack(a), Unpack(b));
}

SoftExtended FromDoubleSpecial(std::uint64_t bits) {
  const auto sign = static_cast<std::uint16_t>((bits >> 48) & kSignBit);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if ((bits >> 52 & 0x7FF) == 0x7FF) {
    // An infinity, or a NaN with its payload on top, quietened.
    if (fraction == 0) return Infinity(sign);
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | kInfinityExponent),
                                  kLeadingBit | kQuietBit | (fraction << 11));
  }
  if (fraction == 0) return Zero(sign);
  // A denormal double is fraction * 2^-1074: normalised, its leading bit
  // has the exponent 63 - zeros - 1074, far inside the extended range.
  const int zeros = std::countl_zero(fraction);
  return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | (kBias + 63 - zeros - 1074)),
                                fraction << zeros);
}

double RoundToDoubleSpecial(SoftExtended x) {
  constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
  constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
  constexpr std::uint64_t kDefaultDoubleNaN = 0xFFF8000000000000;
  const std::uint64_t sign = static_cast<std::uint64_t>(Sign(x)) << 48;
  switch (Classify(x)) {
    case Kind::kZero: return std::bit_cast<double>(sign);
    case Kind::kInfinity: return std::bit_cast<double>(sign | kDoubleInfinity);
    case Kind::kUnsupported: return std::bit_cast<double>(kDefaultDoubleNaN);
    case Kind::kNaN:  // quietened, the payload's top 51 bits kept
      return std::bit_cast<double>(sign | kDoubleInfinity | kDoubleQuietBit |
                                   ((x.Significand() >> 11) & (kDoubleQuietBit - 1)));
    case Kind::kFinite: break;
  }
  const Unpacked u = Unpack(x);
  const int exponent = u.exponent - kBias;
  if (exponent > 1023) return std::bit_cast<double>(sign | kDoubleInfinity);
  // Normal doubles are rounded inline; here the result is a denormal double
  // (or zero, or the smallest normal by rounding up): its last bit is worth
  // 2^-1074, so the significand loses 11 + (-1022 - exponent) bits. More
  // than 64 of them leave less than a quarter of that unit: zero.
  const int shift = 11 + (-1022 - exponent);
  if (shift > 64) return std::bit_cast<double>(sign);
  std::uint64_t mantissa = shift == 64 ? 0 : u.significand >> shift;
  const std::uint64_t rest = u.significand << (64 - shift);
  if (rest > kHalf || (rest == kHalf && (mantissa & 1) != 0)) ++mantissa;
  // A mantissa rounded up to 2^52 is the smallest normal double, which is
  // exactly what its bits say.
  return std::bit_cast<double>(sign | mantissa);
}

}  // namespace soft_extended

bool operator==(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  const Kind a_kind = Classify(a);
  const Kind b_kind = Classify(b);
  if (TakesPartAsNaN(a_kind) || TakesPartAsNaN(b_kind)) return false;
  if (a_kind == Kind::kZero && b_kind == Kind::kZero) return true;
  return Sign(a) == Sign(b) && CompareMagnitudes(a, b) == 0;
}

bool operator<(SoftExtended a, SoftExtended b) {
  using namespace soft_extended;
  const Kind a_kind = Classify(a);
  const Kind b_kind = Classify(b);
  if (TakesPartAsNaN(a_kind) || TakesPartAsNaN(b_kind)) return false;
  if (a_kind == Kind::kZero && b_kind == Kind::kZero) return false;
  if (Sign(a) != Sign(b)) return Sign(a) != 0;
  const int order = CompareMagnitudes(a, b);
  return Sign(a) != 0 ? order > 0 : order < 0;
}

}  // namespace umr

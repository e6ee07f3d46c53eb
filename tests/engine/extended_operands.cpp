// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extended_operands.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace umr::test {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxFinite = 0x7FFE;  // the largest exponent field of a finite number
constexpr std::uint16_t kInfinityField = 0x7FFF;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

std::uint16_t Field(Bits80 x) {
  return x.sign_exponent & 0x7FFF;
}
std::uint16_t SignOf(Bits80 x) {
  return x.sign_exponent & 0x8000;
}

}  // namespace

std::string Hex(Bits80 x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.sign_exponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

// A significand with its leading bit, in the shapes where rounding is
// decided: random bits, few bits (exact products and sums, ties), all ones
// (carries into the next binade), a run of ones, the leading bit with a
// small tail, and a tie or near-tie at a random position.
std::uint64_t OperandSource::Significand() {
  switch (Below(8)) {
    case 0:
    case 1:
    case 2: return kLeadingBit | Next();
    case 3: return ShortSignificand(Between(1, 64));
    case 4: return kAllOnes << Below(64);
    case 5: return kLeadingBit | Below(16);
    case 6: {
      const std::uint64_t top = kAllOnes >> Below(64);
      return kLeadingBit | (top & (kAllOnes << Below(64)));
    }
    default: {
      const int count = Between(1, 63);
      const std::uint64_t half = std::uint64_t{1} << (count - 1);
      const std::uint64_t patterns[] = {half, half - 1, half + 1};
      const std::uint64_t significand = kLeadingBit | Next();
      return WithLowBits(significand, count, patterns[Below(3)]);
    }
  }
}

// Only the top `bits` bits may be set (the leading one always is).
std::uint64_t OperandSource::ShortSignificand(int bits) {
  return (kLeadingBit | Next()) & (kAllOnes << (64 - bits));
}

// The low `count` bits (1 to 64) replaced by pattern; the leading bit kept.
std::uint64_t OperandSource::WithLowBits(std::uint64_t significand, int count,
                                         std::uint64_t pattern) {
  const std::uint64_t mask = count >= 64 ? kAllOnes : (std::uint64_t{1} << count) - 1;
  return (significand & ~mask) | (pattern & mask) | kLeadingBit;
}

// Anywhere, around one, or near either end of the range.
int OperandSource::Exponent() {
  switch (Below(10)) {
    case 0:
    case 1: return Between(1, kMaxFinite);
    case 2:
    case 3:
    case 4:
    case 5: return kBias + Between(-70, 70);
    case 6:
    case 7: return Between(1, 140);
    default: return Between(kMaxFinite - 140, kMaxFinite);
  }
}

// A finite non-zero value with the given exponent of its leading bit: from 1
// up a normal number, below 1 a denormal (its leading bit shifted down),
// and at most kMaxFinite.
Bits80 OperandSource::Finite(int exponent) {
  const std::uint16_t sign = Sign();
  if (exponent > kMaxFinite) exponent = kMaxFinite;
  if (exponent >= 1) {
    return {static_cast<std::uint16_t>(sign | exponent), Significand()};
  }
  const int shift = 1 - exponent;
  const std::uint64_t significand = shift >= 64 ? 1 : Significand() >> shift;
  return {sign, significand != 0 ? significand : 1};
}

// Zeros, infinities, NaNs, denormals and the encodings the x87 refuses.
Bits80 OperandSource::Special() {
  const std::uint16_t sign = Sign();
  const auto field = [&](int f) { return static_cast<std::uint16_t>(sign | f); };
  switch (Below(10)) {
    case 0:
    case 1: return {sign, 0};
    case 2:
    case 3: return {field(kInfinityField), kLeadingBit};
    case 4: return {field(kInfinityField), kLeadingBit | (Next() >> 1) | (std::uint64_t{1} << 62)};
    case 5: return {field(kInfinityField), kLeadingBit | (Next() >> 2) | 1};  // signalling
    case 6: return {sign, NextShortened() | 1};                               // denormal
    case 7: return {sign, kLeadingBit | Next()};                              // pseudo-denormal
    case 8: return {field(Between(1, kMaxFinite)), Next() >> 1};              // unnormal
    default: return {field(kInfinityField), Next() >> 1};  // pseudo-infinity or pseudo-NaN
  }
}

Bits80 OperandSource::Any() {
  return Percent(85) ? Finite(Exponent()) : Special();
}

// A value a few units away from x, or x itself with the exponent moved by one.
Bits80 OperandSource::Near(Bits80 x) {
  const int step = Between(-3, 3);
  std::uint64_t significand = x.significand + static_cast<std::uint64_t>(step);
  std::uint16_t field = Field(x);
  if (Percent(20) && field > 1 && field < kMaxFinite)
    field = static_cast<std::uint16_t>(field + Between(-1, 1));
  if (field != 0 && (significand >> 63) == 0) significand = x.significand;  // keep it normal
  return {static_cast<std::uint16_t>(Sign() | field), significand};
}

Pair80 OperandSource::ForAdd() {
  switch (Below(6)) {
    case 0: return {Any(), Any()};
    case 1: {  // aligned within a significand's length either way
      const Bits80 a = Finite(Exponent());
      return {a, Finite(Field(a) + Between(-70, 70))};
    }
    case 2: {  // cancellation: nearly equal magnitudes
      const Bits80 a = Finite(Exponent());
      return {a, Near(a)};
    }
    case 3: {  // few bits each: sums that tie or need exactly one more bit
      const int exponent = Exponent();
      const Bits80 a = {static_cast<std::uint16_t>(Sign() | exponent),
                        ShortSignificand(Between(1, 64))};
      const int b_exponent = exponent - Between(0, 66);
      Bits80 b = Finite(b_exponent);
      if (b_exponent >= 1) b.significand = ShortSignificand(Between(1, 64));
      return {a, b};
    }
    case 4: {  // all ones plus something just big enough to carry, or not
      const int exponent = Exponent();
      const Bits80 a = {static_cast<std::uint16_t>(Sign() | exponent), kAllOnes << Below(3)};
      return {a, Finite(exponent - Between(62, 66))};
    }
    default: {  // the smallest exponents: denormal sums and differences
      return {Finite(Between(-70, 3)), Finite(Between(-70, 3))};
    }
  }
}

// Operands whose exact product (or quotient) lands in the normal range, near
// the bottom of it (denormal results) or near the top (overflow).
Pair80 OperandSource::ProductOrQuotientPair(bool divide) {
  int target;
  switch (Below(4)) {
    case 0: target = Between(1, kMaxFinite); break;
    case 1: target = kBias + Between(-100, 100); break;
    case 2: target = Between(-70, 5); break;
    default: target = Between(kMaxFinite - 3, kMaxFinite + 3); break;
  }
  Bits80 a = Finite(Exponent());
  if (Percent(10)) a = Finite(Between(-70, 0));  // a denormal operand
  // a * b has exponent a + b - bias (or one more); a / b has a - b + bias
  // (or one less).
  const int b_exponent = divide ? Field(a) - target + kBias : target - Field(a) + kBias;
  return {a, Finite(b_exponent)};
}

Pair80 OperandSource::ForMultiply() {
  switch (Below(5)) {
    case 0: return {Any(), Any()};
    case 1: {  // significands of k and 65 - k or 66 - k bits: products of 65
               // bits whose last one is a tie, or need exactly one bit more
      Pair80 pair = ProductOrQuotientPair(false);
      const int bits = Between(1, 64);
      if (Field(pair.a) != 0) pair.a.significand = ShortSignificand(bits);
      if (Field(pair.b) != 0)
        pair.b.significand = ShortSignificand(std::min(64, 65 - bits + Between(0, 1)));
      return pair;
    }
    default: return ProductOrQuotientPair(false);
  }
}

namespace {

// The inverse of an odd number modulo 2^64: Newton's iteration doubles the
// correct low bits each step, from the 3 that x = b has (b * b = 1 mod 8).
std::uint64_t InverseModulo2To64(std::uint64_t b) {
  std::uint64_t x = b;
  for (int i = 0; i < 5; ++i) x *= 2 - b * x;
  return x;
}

}  // namespace

// Significands a, b (b odd) whose quotient lies just beside a tie: a * 2^64
// = q * b + r with r chosen first and q made to fit by the inverse of b, so
// that the division is exact in integers. For a < b the 64 bits of q are the
// significand and r = (b -+ 1) / 2 puts the rest just below or above one
// half; for a >= b the last bit of q is the rounding bit, and r = 1 or 3
// (q odd: just above the tie) or b - 1 or b - 3 (q even, the rest nearly a
// whole unit: just below it).
std::optional<Pair80> OperandSource::NearTieQuotient() {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::uint64_t b = kLeadingBit | Next() | 1;
    const std::uint64_t inverse = InverseModulo2To64(b);
    if (Percent(50)) {
      const std::uint64_t r = (b >> 1) + Below(2);
      const std::uint64_t q = (0 - r) * inverse;
      const auto a =
          static_cast<std::uint64_t>((static_cast<soft_extended::Uint128>(q) * b + r) >> 64);
      if ((a >> 63) != 0) return Pair80{{0, a}, {0, b}};
    } else {
      const std::uint64_t odd = 1 + 2 * Below(2);
      const std::uint64_t r = Percent(50) ? odd : b - odd;
      const std::uint64_t q = (0 - r) * inverse;
      const auto carry =
          static_cast<std::uint64_t>((static_cast<soft_extended::Uint128>(q) * b + r) >> 64);
      if (carry < ~b) return Pair80{{0, b + carry}, {0, b}};  // (a - b) * 2^64 = q * b + r
    }
  }
  return std::nullopt;
}

Pair80 OperandSource::ForDivide() {
  switch (Below(5)) {
    case 0: return {Any(), Any()};
    case 1: {  // a quotient a hair above or below a tie
      Pair80 pair = ProductOrQuotientPair(true);
      if (Field(pair.a) == 0 || Field(pair.b) == 0) return pair;
      if (const auto near_tie = NearTieQuotient()) {
        pair.a.significand = near_tie->a.significand;
        pair.b.significand = near_tie->b.significand;
      }
      return pair;
    }
    case 2: {  // equal or nearly equal significands
      Pair80 pair = ProductOrQuotientPair(true);
      if (Field(pair.a) != 0 && Field(pair.b) != 0) pair.a.significand = Near(pair.b).significand;
      return pair;
    }
    default: return ProductOrQuotientPair(true);
  }
}

Pair80 OperandSource::ForCompare() {
  const Bits80 a = Any();
  switch (Below(4)) {
    case 0: return {a, Any()};
    case 1: return {a, a};
    case 2: return {a, Near(a)};
    default: {
      // The same number in another encoding: the other zero, or the normal
      // twin of a pseudo-denormal.
      if (a.significand == 0) return {a, {static_cast<std::uint16_t>(a.sign_exponent ^ 0x8000), 0}};
      const Bits80 pseudo = {SignOf(a), kLeadingBit | a.significand};
      return {pseudo, {static_cast<std::uint16_t>(SignOf(a) | 1), pseudo.significand}};
    }
  }
}

std::uint64_t OperandSource::ForFromUint64() {
  switch (Below(4)) {
    case 0: return Next();
    case 1: return kAllOnes << Below(64);
    default: return NextShortened();
  }
}

double OperandSource::ForFromDouble() {
  const std::uint64_t sign = Next() & kLeadingBit;
  constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
  switch (Below(6)) {
    case 0:
    case 1: return std::bit_cast<double>(Next());                                      // any class
    case 2: return std::bit_cast<double>(sign | (NextShortened() >> 12));              // denormal
    case 3: return std::bit_cast<double>(sign | kInfinity | (NextShortened() >> 12));  // inf, NaN
    case 4: return std::bit_cast<double>(sign);                                        // zero
    default: {
      const std::uint64_t fraction = Next() & (kAllOnes >> 12);
      return std::bit_cast<double>(sign | fraction |
                                   (static_cast<std::uint64_t>(Between(1, 0x7FE)) << 52));
    }
  }
}

// Around the double range's edges and ties at the double's last place: for
// a normal double the 11 bits below the 53 kept, for a denormal more.
Bits80 OperandSource::ForRoundToDouble() {
  int exponent;  // of the leading bit, unbiased
  switch (Below(6)) {
    case 0:
    case 1: exponent = Between(-1100, -1010); break;
    case 2: exponent = Between(1015, 1030); break;
    case 3: exponent = Between(-40, 40); break;
    case 4: exponent = Between(-16382, 16383); break;
    default: return Special();
  }
  std::uint64_t significand = Significand();
  const int dropped = exponent >= -1022 ? 11 : 11 + (-1022 - exponent);
  if (dropped <= 64 && Percent(50)) {
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t patterns[] = {half, half - 1, half + 1, 0};
    significand = WithLowBits(significand, dropped, patterns[Below(4)]);
  }
  if (exponent == 1023 && Percent(30)) {
    // 2^1024 - 2^970 (0xFFFFFFFFFFFFFC00), half a unit above the largest
    // double, is the first value to overflow.
    significand = 0xFFFFFFFFFFFFFC00 + static_cast<std::uint64_t>(Between(-2, 2));
  }
  return {static_cast<std::uint16_t>(Sign() | (exponent + kBias)), significand};
}

// Integers and halves up to 2^64, ties to even, and beyond the contract.
Bits80 OperandSource::ForRoundToInt64() {
  if (Percent(5)) return Special();
  const int exponent = Percent(95) ? Between(-3, 64) : Between(-100, 200);
  std::uint64_t significand = Significand();
  const int dropped = 63 - exponent;  // the fraction bits
  if (dropped >= 1 && dropped <= 64 && Percent(50)) {
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t patterns[] = {half, half - 1, half + 1, 0};
    significand = WithLowBits(significand, dropped, patterns[Below(4)]);
  }
  return {static_cast<std::uint16_t>(Sign() | (exponent + kBias)), significand};
}

// clang-format off
const OperationInfo kOperations[9] = {
    {Operation::kAdd,           "Add",           1, 0x6D8CBA1BD1FF0AD0},
    {Operation::kSubtract,      "Subtract",      2, 0x82B468A5622B1144},
    {Operation::kMultiply,      "Multiply",      3, 0x94CDF6E90F968F3A},
    {Operation::kDivide,        "Divide",        4, 0xE258E02B43D9AE29},
    {Operation::kFromUint64,    "FromUint64",    5, 0x6B6E8F3A29F70134},
    {Operation::kFromDouble,    "FromDouble",    6, 0x01180DD98F7CB0EA},
    {Operation::kRoundToDouble, "RoundToDouble", 7, 0x1197753C0F298629},
    {Operation::kRoundToInt64,  "RoundToInt64",  8, 0x397FBC85075B8701},
    {Operation::kCompare,       "Compare",       9, 0xDB86F235458BED0B},
};
// clang-format on

Case NextCase(OperandSource& source, Operation operation) {
  Case c;
  switch (operation) {
    case Operation::kAdd:
    case Operation::kSubtract: {
      const Pair80 pair = source.ForAdd();
      c.a = pair.a;
      c.b = pair.b;
      break;
    }
    case Operation::kMultiply: {
      const Pair80 pair = source.ForMultiply();
      c.a = pair.a;
      c.b = pair.b;
      break;
    }
    case Operation::kDivide: {
      const Pair80 pair = source.ForDivide();
      c.a = pair.a;
      c.b = pair.b;
      break;
    }
    case Operation::kCompare: {
      const Pair80 pair = source.ForCompare();
      c.a = pair.a;
      c.b = pair.b;
      break;
    }
    case Operation::kFromUint64: c.n = source.ForFromUint64(); break;
    case Operation::kFromDouble: c.d = source.ForFromDouble(); break;
    case Operation::kRoundToDouble: c.a = source.ForRoundToDouble(); break;
    case Operation::kRoundToInt64: c.a = source.ForRoundToInt64(); break;
  }
  return c;
}

std::string Describe(Operation operation, const Case& c) {
  switch (operation) {
    case Operation::kFromUint64: return "n = " + std::to_string(c.n);
    case Operation::kFromDouble: {
      char text[40];
      std::snprintf(text, sizeof text, "d = %016llx",
                    static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(c.d)));
      return text;
    }
    case Operation::kRoundToDouble:
    case Operation::kRoundToInt64: return "x = " + Hex(c.a);
    default: return "a = " + Hex(c.a) + ", b = " + Hex(c.b);
  }
}

void PrintTo(const OperationInfo& info, std::ostream* out) {
  *out << info.name;
}

void PrintTo(const Outcome& outcome, std::ostream* out) {
  char text[48];
  std::snprintf(text, sizeof text, "%04llx:%016llx", static_cast<unsigned long long>(outcome.high),
                static_cast<unsigned long long>(outcome.low));
  *out << text;
}

namespace {

Outcome FromExtended(SoftExtended x) {
  return {x.SignExponent(), x.Significand()};
}

}  // namespace

Outcome SoftOutcome(Operation operation, const Case& c) {
  const SoftExtended a = ToSoft(c.a);
  const SoftExtended b = ToSoft(c.b);
  switch (operation) {
    case Operation::kAdd: return FromExtended(a + b);
    case Operation::kSubtract: return FromExtended(a - b);
    case Operation::kMultiply: return FromExtended(a * b);
    case Operation::kDivide: return FromExtended(a / b);
    case Operation::kFromUint64: return FromExtended(SoftExtended::FromUint64(c.n));
    case Operation::kFromDouble: return FromExtended(SoftExtended::FromDouble(c.d));
    case Operation::kRoundToDouble: return {0, std::bit_cast<std::uint64_t>(a.RoundToDouble())};
    case Operation::kRoundToInt64: return {0, static_cast<std::uint64_t>(a.RoundToInt64())};
    case Operation::kCompare: return {0, (a == b ? 1u : 0u) | (a < b ? 2u : 0u)};
  }
  return {};
}

std::uint64_t SoftDigest(const OperationInfo& info) {
  OperandSource source(info.seed);
  Digest digest;
  for (int i = 0; i < kDigestCount; ++i)
    AddTo(digest, SoftOutcome(info.operation, NextCase(source, info.operation)));
  return digest.Value();
}

}  // namespace umr::test

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Operands for checking SoftExtended against the x87: random, and crowded
// where rounding decisions sit (ties and near-ties, carries into the next
// binade, denormal results, the edges of the extended and the double range,
// cancellation, signed zeros, infinities, NaNs, unsupported encodings).
//
// Every stream is the same on every processor: it uses only the raw output
// of std::mt19937_64, whose sequence the standard fixes, so that a digest of
// the results taken on the x87 holds for the software backend anywhere.
// (Hence never two draws in one expression whose evaluation order C++
// leaves open, such as the operands of >> or the arguments of a call.)
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "extended_soft.h"

namespace umr::test {

struct Bits80 {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

struct Pair80 {
  Bits80 a;
  Bits80 b;
};

inline SoftExtended ToSoft(Bits80 x) {
  return SoftExtended::FromBits(x.sign_exponent, x.significand);
}
inline Bits80 BitsOf(SoftExtended x) {
  return {x.SignExponent(), x.Significand()};
}
std::string Hex(Bits80 x);

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  Pair80 ForAdd();  // also for subtraction
  Pair80 ForMultiply();
  Pair80 ForDivide();
  Pair80 ForCompare();
  std::uint64_t ForFromUint64();
  double ForFromDouble();
  Bits80 ForRoundToDouble();
  Bits80 ForRoundToInt64();

 private:
  std::uint64_t Next() { return rng_(); }
  // Random bits shifted right by a random count: every bit length alike.
  std::uint64_t NextShortened() {
    const std::uint64_t bits = rng_();
    return bits >> Below(64);
  }
  // Uniform enough below n for choosing cases (n is far below 2^64).
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  bool Percent(unsigned p) { return Below(100) < p; }

  std::uint16_t Sign() { return (Next() & 1) != 0 ? 0x8000 : 0; }
  std::uint64_t Significand();
  std::uint64_t ShortSignificand(int bits);
  std::uint64_t WithLowBits(std::uint64_t significand, int count, std::uint64_t pattern);
  int Exponent();
  Bits80 Finite(int exponent);
  Bits80 Special();
  Bits80 Any();
  Bits80 Near(Bits80 x);
  Pair80 ProductOrQuotientPair(bool divide);
  std::optional<Pair80> NearTieQuotient();

  std::mt19937_64 rng_;
};

// A digest of results, the same on every processor.
class Digest {
 public:
  void Add(std::uint64_t x) {
    value_ = (value_ ^ x) * 0x100000001B3;  // FNV-1a's prime
    value_ ^= value_ >> 29;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325;  // FNV-1a's offset basis
};

// The operations the engine uses, each with its own stream.
enum class Operation {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kFromUint64,
  kFromDouble,
  kRoundToDouble,
  kRoundToInt64,
  kCompare,
};

struct OperationInfo {
  Operation operation;
  const char* name;
  std::uint64_t seed;
  // The digest of the first kDigestCount outcomes as the x87 gives them
  // (soft_extended_x87_test.cpp checks that it does).
  std::uint64_t x87_digest;
};

inline constexpr int kDigestCount = 1 << 19;

extern const OperationInfo kOperations[9];

// The operands of one operation: a and b, or the double d, or the integer n.
struct Case {
  Bits80 a{};
  Bits80 b{};
  double d = 0;
  std::uint64_t n = 0;
};

Case NextCase(OperandSource& source, Operation operation);
std::string Describe(Operation operation, const Case& c);

// A result as bits: an extended value (sign_exponent, significand), a
// double's bits (0, bits), an integer (0, value), or for a comparison
// (0, a == b | (a < b) << 1).
struct Outcome {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
void PrintTo(const Outcome& outcome, std::ostream* out);
void PrintTo(const OperationInfo& info, std::ostream* out);

inline void AddTo(Digest& digest, const Outcome& outcome) {
  digest.Add(outcome.low);
  digest.Add(outcome.high);
}

Outcome SoftOutcome(Operation operation, const Case& c);

// The digest of SoftExtended's first kDigestCount outcomes of one operation.
std::uint64_t SoftDigest(const OperationInfo& info);

// Test names for the operations, for INSTANTIATE_TEST_SUITE_P.
struct OperationName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& param) const {
    return param.param.name;
  }
};

}  // namespace umr::test

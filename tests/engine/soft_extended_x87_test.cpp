// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87 unit itself, bit for bit: every operation the
// engine uses, over a million operand sets each, most of them where rounding
// is decided (extended_operands.h). The oracle is the C++ long double, which
// on x86 is the x87's 80-bit format, computed in the engine's mode.
//
// Built only where long double is the x87 format; the same streams' digests
// (checked here to be the x87's) let soft_extended_test.cpp prove the
// software backend on any other processor.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "extended_operands.h"

namespace umr::test {
namespace {

constexpr int kCasesPerOperation = 1'000'000;
// The engine's x87 mode: 64-bit precision, round to nearest, all masked.
constexpr std::uint16_t kEngineControlWord = 0x037F;

long double ToX87(Bits80 x) {
  long double v = 0;
  std::memcpy(&v, &x.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.sign_exponent, 2);
  return v;
}

Outcome FromX87(long double v) {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return {sign_exponent, significand};
}

std::int64_t X87RoundToInt64(long double v) {
  std::int64_t n;
  asm("fistpll %0" : "=m"(n) : "t"(v) : "st");
  return n;
}

Outcome X87Outcome(Operation operation, const Case& c) {
  const long double a = ToX87(c.a);
  const long double b = ToX87(c.b);
  switch (operation) {
    case Operation::kAdd: return FromX87(a + b);
    case Operation::kSubtract: return FromX87(a - b);
    case Operation::kMultiply: return FromX87(a * b);
    case Operation::kDivide: return FromX87(a / b);
    case Operation::kFromUint64: return FromX87(static_cast<long double>(c.n));
    case Operation::kFromDouble: return FromX87(static_cast<long double>(c.d));
    case Operation::kRoundToDouble:
      return {0, std::bit_cast<std::uint64_t>(static_cast<double>(a))};
    case Operation::kRoundToInt64: return {0, static_cast<std::uint64_t>(X87RoundToInt64(a))};
    case Operation::kCompare: return {0, (a == b ? 1u : 0u) | (a < b ? 2u : 0u)};
  }
  return {};
}

class SoftExtendedMatchesX87 : public testing::TestWithParam<OperationInfo> {
 protected:
  void SetUp() override {
    std::uint16_t word = kEngineControlWord;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
    asm volatile("fnstcw %0" : "=m"(word));
    ASSERT_EQ(word, kEngineControlWord);
  }
};

TEST_P(SoftExtendedMatchesX87, BitForBit) {
  const OperationInfo& info = GetParam();
  OperandSource source(info.seed);
  Digest digest;
  for (int i = 0; i < kCasesPerOperation; ++i) {
    const Case c = NextCase(source, info.operation);
    const Outcome want = X87Outcome(info.operation, c);
    ASSERT_EQ(SoftOutcome(info.operation, c), want)
        << info.name << " #" << i << ": " << Describe(info.operation, c);
    if (i < kDigestCount) AddTo(digest, want);
  }
  // What soft_extended_test.cpp expects on every processor is the x87's.
  EXPECT_EQ(digest.Value(), info.x87_digest) << std::hex << digest.Value();
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, SoftExtendedMatchesX87, testing::ValuesIn(kOperations),
                         OperationName());

}  // namespace
}  // namespace umr::test

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended on whatever processor runs the tests: worked cases whose
// results follow from the format's rules, and digests of the results over
// the adversarial streams, which soft_extended_x87_test.cpp checks to be
// the x87's own digests on x86. Equal digests here mean the very same bits
// as the x87 for all those operand sets.
#include <gtest/gtest.h>

#include <cstdint>

#include "extended_operands.h"

namespace umr::test {
namespace {

constexpr Bits80 kOne = {0x3FFF, 0x8000000000000000};
constexpr Bits80 kOneHalf = {0x3FFE, 0x8000000000000000};
constexpr Bits80 kThree = {0x4000, 0xC000000000000000};
constexpr Bits80 kZero = {0x0000, 0};
constexpr Bits80 kNegativeZero = {0x8000, 0};
constexpr Bits80 kInfinity = {0x7FFF, 0x8000000000000000};
constexpr Bits80 kDefaultNaN = {0xFFFF, 0xC000000000000000};
constexpr Bits80 kLargest = {0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr Bits80 kSmallestNormal = {0x0001, 0x8000000000000000};  // 2^-16382
constexpr Bits80 kSmallestDenormal = {0x0000, 1};                 // 2^-16445

Outcome Value(Bits80 x) {
  return {x.sign_exponent, x.significand};
}
Outcome DoubleBits(std::uint64_t bits) {
  return {0, bits};
}
Outcome Integer(std::int64_t n) {
  return {0, static_cast<std::uint64_t>(n)};
}
Outcome Comparison(bool equal, bool less) {
  return {0, (equal ? 1u : 0u) | (less ? 2u : 0u)};
}

struct WorkedCase {
  const char* what;
  Operation operation;
  Case operands;
  Outcome expected;
};

Case Operands(Bits80 a, Bits80 b = {}) {
  return {a, b, 0, 0};
}

const WorkedCase kWorkedCases[] = {
    // 1/3 = 0.0101...b: 64 bits of 1010... and then 1010... more, above half.
    {"1 / 3", Operation::kDivide, Operands(kOne, kThree), Value({0x3FFD, 0xAAAAAAAAAAAAAAAB})},
    // (1 + 2^-63) * 1.5 = 1.5 + 2^-63 + 2^-64: a tie between ...01 and ...02.
    {"tie in a product, up to even", Operation::kMultiply,
     Operands({0x3FFF, 0x8000000000000001}, {0x3FFF, 0xC000000000000000}),
     Value({0x3FFF, 0xC000000000000002})},
    // (1 + 3 * 2^-63) * 1.5 = 1.5 + 4.5 * 2^-63: a tie between ...04 and ...05.
    {"tie in a product, down to even", Operation::kMultiply,
     Operands({0x3FFF, 0x8000000000000003}, {0x3FFF, 0xC000000000000000}),
     Value({0x3FFF, 0xC000000000000004})},
    // (2 - 2^-63) + 2^-64: the tie goes to the even 2, one binade up.
    {"carry into the next binade", Operation::kAdd,
     Operands({0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, 0x8000000000000000}),
     Value({0x4000, 0x8000000000000000})},
    // 1 - (1 - 2^-64) cancels 64 bits and leaves 2^-64 exactly.
    {"cancellation", Operation::kSubtract, Operands(kOne, {0x3FFE, 0xFFFFFFFFFFFFFFFF}),
     Value({0x3FBF, 0x8000000000000000})},
    {"x - x is +0", Operation::kSubtract, Operands(kThree, kThree), Value(kZero)},
    {"-0 + -0 is -0", Operation::kAdd, Operands(kNegativeZero, kNegativeZero),
     Value(kNegativeZero)},
    {"-0 - +0 is -0", Operation::kSubtract, Operands(kNegativeZero, kZero), Value(kNegativeZero)},
    // 2^-16382 / 2 = 2^-16383: a denormal, exact.
    {"halving the smallest normal", Operation::kMultiply, Operands(kSmallestNormal, kOneHalf),
     Value({0x0000, 0x4000000000000000})},
    // Half the smallest denormal: a tie between 0 and 1 unit, to the even 0.
    {"half the smallest denormal", Operation::kMultiply, Operands(kSmallestDenormal, kOneHalf),
     Value(kZero)},
    // 1.5 units: a tie between 1 and 2, to 2; rounded once, at the denormal's last bit.
    {"three halves of the smallest denormal", Operation::kMultiply, Operands({0x0000, 3}, kOneHalf),
     Value({0x0000, 2})},
    // A denormal sum rounding up into the smallest normal number.
    {"denormals summing to the smallest normal", Operation::kAdd,
     Operands({0x0000, 0x7FFFFFFFFFFFFFFF}, kSmallestDenormal), Value(kSmallestNormal)},
    {"overflow in a product", Operation::kMultiply,
     Operands(kLargest, {0x4000, 0x8000000000000000}), Value(kInfinity)},
    // The largest value (odd significand) plus half its last unit: the tie
    // rounds up, beyond the range.
    {"overflow by rounding", Operation::kAdd, Operands(kLargest, {0x7FBE, 0x8000000000000000}),
     Value(kInfinity)},
    {"1 / -0", Operation::kDivide, Operands(kOne, kNegativeZero),
     Value({0xFFFF, 0x8000000000000000})},
    {"0 / 0", Operation::kDivide, Operands(kZero, kZero), Value(kDefaultNaN)},
    {"inf - inf", Operation::kSubtract, Operands(kInfinity, kInfinity), Value(kDefaultNaN)},
    {"0 * inf", Operation::kMultiply, Operands(kZero, kInfinity), Value(kDefaultNaN)},
    // A signalling NaN comes back quietened, sign and payload kept.
    {"NaN operand", Operation::kAdd, Operands(kOne, {0xFFFF, 0x8000000000000123}),
     Value({0xFFFF, 0xC000000000000123})},
    {"unnormal operand", Operation::kAdd, Operands(kOne, {0x3FFF, 0x4000000000000000}),
     Value(kDefaultNaN)},
    // A pseudo-denormal is the normal number with exponent field 1.
    {"pseudo-denormal + 0", Operation::kAdd, Operands({0x0000, 0x8000000000000001}, kZero),
     Value({0x0001, 0x8000000000000001})},
    // 2^1024 - 2^970 is halfway between the largest double (2^1024 - 2^971)
    // and 2^1024: the tie goes to the even 2^1024, an infinity.
    {"first value beyond the doubles", Operation::kRoundToDouble,
     Operands({0x43FE, 0xFFFFFFFFFFFFFC00}), DoubleBits(0x7FF0000000000000)},
    {"last value within the doubles", Operation::kRoundToDouble,
     Operands({0x43FE, 0xFFFFFFFFFFFFFBFF}), DoubleBits(0x7FEFFFFFFFFFFFFF)},
    // 1 + 2^-53 and 1 + 3 * 2^-53: ties, to the even neighbours.
    {"double tie down", Operation::kRoundToDouble, Operands({0x3FFF, 0x8000000000000400}),
     DoubleBits(0x3FF0000000000000)},
    {"double tie up", Operation::kRoundToDouble, Operands({0x3FFF, 0x8000000000000C00}),
     DoubleBits(0x3FF0000000000002)},
    // 2^-1075 is half the smallest denormal double: to 0; 1.5 * 2^-1075 to it.
    {"half the smallest double denormal", Operation::kRoundToDouble,
     Operands({0x3BCC, 0x8000000000000000}), DoubleBits(0)},
    {"three quarters of the smallest double denormal", Operation::kRoundToDouble,
     Operands({0xBBCC, 0xC000000000000000}), DoubleBits(0x8000000000000001)},
    {"2.5 to an integer", Operation::kRoundToInt64, Operands({0x4000, 0xA000000000000000}),
     Integer(2)},
    {"3.5 to an integer", Operation::kRoundToInt64, Operands({0x4000, 0xE000000000000000}),
     Integer(4)},
    {"-2.5 to an integer", Operation::kRoundToInt64, Operands({0xC000, 0xA000000000000000}),
     Integer(-2)},
    {"0.5 to an integer", Operation::kRoundToInt64, Operands(kOneHalf), Integer(0)},
    {"0.75 to an integer", Operation::kRoundToInt64, Operands({0x3FFE, 0xC000000000000000}),
     Integer(1)},
    {"-2^63 to an integer", Operation::kRoundToInt64, Operands({0xC03E, 0x8000000000000000}),
     Integer(INT64_MIN)},
    // Out of contract: the x87's integer indefinite.
    {"2^63 to an integer", Operation::kRoundToInt64, Operands({0x403E, 0x8000000000000000}),
     Integer(INT64_MIN)},
    {"smallest denormal double",
     Operation::kFromDouble,
     {{}, {}, 4.9406564584124654e-324, 0},
     Value({0x3BCD, 0x8000000000000000})},
    {"2^64 - 1",
     Operation::kFromUint64,
     {{}, {}, 0, ~std::uint64_t{0}},
     Value({0x403E, 0xFFFFFFFFFFFFFFFF})},
    {"-0 against +0", Operation::kCompare, Operands(kNegativeZero, kZero), Comparison(true, false)},
    {"NaN against itself", Operation::kCompare, Operands(kDefaultNaN, kDefaultNaN),
     Comparison(false, false)},
    {"pseudo-denormal against its normal twin", Operation::kCompare,
     Operands({0x0000, 0x8000000000000001}, {0x0001, 0x8000000000000001}), Comparison(true, false)},
    {"largest denormal against the smallest normal", Operation::kCompare,
     Operands({0x0000, 0x7FFFFFFFFFFFFFFF}, kSmallestNormal), Comparison(false, true)},
    {"-1 against -0", Operation::kCompare, Operands({0xBFFF, 0x8000000000000000}, kNegativeZero),
     Comparison(false, true)},
};

TEST(SoftExtended, WorkedCases) {
  for (const WorkedCase& c : kWorkedCases) {
    EXPECT_EQ(SoftOutcome(c.operation, c.operands), c.expected) << c.what;
  }
}

TEST(SoftExtended, FromBitsIsAConstantExpression) {
  constexpr SoftExtended kTen = SoftExtended::FromBits(0x4002, 0xA000000000000000);
  static_assert(kTen.SignExponent() == 0x4002 && kTen.Significand() == 0xA000000000000000);
  EXPECT_EQ((kTen * ToSoft(kOneHalf)).RoundToInt64(), 5);
}

class SoftExtendedDigest : public testing::TestWithParam<OperationInfo> {};

TEST_P(SoftExtendedDigest, IsTheX87s) {
  const OperationInfo& info = GetParam();
  EXPECT_EQ(SoftDigest(info), info.x87_digest) << info.name << ": " << std::hex << SoftDigest(info);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, SoftExtendedDigest, testing::ValuesIn(kOperations),
                         OperationName());

}  // namespace
}  // namespace umr::test

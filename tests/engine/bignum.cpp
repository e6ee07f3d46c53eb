// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bignum.h"

#include <algorithm>

namespace umr::test {

// Keeps a number as 32-bit limbs, lowest first, and computes on it by carrying or borrowing from
// limb to limb. Zero is the empty vector and the top limb is never zero: the constructor pushes
// limbs only while bits remain, and the operations that change limbs end in Trim. Compare and
// BitLength rely on this.
BigNum::BigNum(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

BigNum BigNum::PowerOfTen(unsigned n) {
  BigNum result(1);
  // 10^9 is the largest power of ten that fits the 32-bit factor; n = 20 takes two such steps and
  // then two by ten.
  for (; n >= 9; n -= 9) result.MultiplyBy(1'000'000'000);
  for (; n > 0; --n) result.MultiplyBy(10);
  return result;
}

BigNum& BigNum::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: even (2^32 - 1) * (2^32 - 1) plus a carry of 2^32 - 1 stays below 2^64.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
  return *this;
}

BigNum& BigNum::ShiftLeft(unsigned bits) {
  limbs_.insert(limbs_.begin(), bits / 32, 0);
  // A rest of 0 must skip the loop, since shifting a 32-bit limb right by 32 is undefined.
  if (const unsigned rest = bits % 32; rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  Trim();
  return *this;
}

int BigNum::BitLength() const {
  if (limbs_.empty()) return 0;
  int top = 0;
  for (std::uint32_t v = limbs_.back(); v != 0; v >>= 1) ++top;
  return static_cast<int>(limbs_.size() - 1) * 32 + top;
}

bool BigNum::Bit(int index) const {
  // Positions below bit 0 read as zero, so Bits64 accepts a negative low: the value 1 with low =
  // -63 gives 2^63.
  if (index < 0) return false;
  const auto limb = static_cast<std::size_t>(index / 32);
  return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

std::uint64_t BigNum::Bits64(int low) const {
  std::uint64_t result = 0;
  for (int i = 63; i >= 0; --i) result = (result << 1) | (Bit(low + i) ? 1 : 0);
  return result;
}

bool BigNum::AnyBitBelow(int index) const {
  for (int i = 0; i < index; ++i) {
    if (Bit(i)) return true;
  }
  return false;
}

int Compare(const BigNum& a, const BigNum& b) {
  // With no zero limbs on top, the longer number is the larger.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

// Needs larger >= smaller, or the last borrow would be lost; CompareDistance orders its operands
// for this.
BigNum BigNum::Difference(const BigNum& larger, const BigNum& smaller) {
  BigNum result = larger;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
    std::int64_t v = std::int64_t{result.limbs_[i]} - borrow -
                     (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
    borrow = v < 0 ? 1 : 0;
    result.limbs_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
  }
  result.Trim();
  return result;
}

int BigNum::CompareDistance(const BigNum& a, const BigNum& b, const BigNum& c) {
  const BigNum distance = Compare(a, b) >= 0 ? Difference(a, b) : Difference(b, a);
  return Compare(distance, c);
}

void BigNum::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace umr::test

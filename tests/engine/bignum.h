// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Non-negative integers of any size, just enough arithmetic to check that
// table entries are the correctly rounded extended values of exact numbers.
#pragma once

#include <cstdint>
#include <vector>

namespace umr::test {

class BigNum {
 public:
  explicit BigNum(std::uint64_t value = 0);
  static BigNum PowerOfTen(unsigned n);

  BigNum& MultiplyBy(std::uint32_t factor);
  BigNum& ShiftLeft(unsigned bits);
  int BitLength() const;
  bool Bit(int index) const;
  // The bits [low, low + 64) as an integer.
  std::uint64_t Bits64(int low) const;
  // True when any bit below index is set.
  bool AnyBitBelow(int index) const;

  // |a - b| compared with c: -1, 0 or 1.
  static int CompareDistance(const BigNum& a, const BigNum& b, const BigNum& c);
  friend int Compare(const BigNum& a, const BigNum& b);

 private:
  static BigNum Difference(const BigNum& larger, const BigNum& smaller);
  void Trim();
  std::vector<std::uint32_t> limbs_;  // little-endian
};

}  // namespace umr::test

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mantissa accumulator of reading: A := round(round(A * 10) + digit),
// one digit at a time, in Extended.
#pragma once

#include <cstdint>

#include "arithmetic_mode.h"

namespace umr {

// While A stays below 2^64 both extended steps are exact (a 64-bit
// significand holds every integer below 2^64), so a uint64 gives the very
// same value at integer speed; from the first step whose exact result
// reaches 2^64 on, A is kept in Extended and rounds exactly as it would have.
class MantissaAccumulator {
 public:
  // Computes in the mode of the caller's scope.
  void Push(const ArithmeticModeScope& mode, unsigned digit) {
    if (!rounded_) {
      std::uint64_t times_ten;
      if (!__builtin_mul_overflow(exact_, std::uint64_t{10}, &times_ten)) {
        std::uint64_t sum;
        if (!__builtin_add_overflow(times_ten, std::uint64_t{digit}, &sum)) {
          exact_ = sum;
          return;
        }
        // A * 10 is still exact; only the addition rounds.
        rounded_ = true;
        value_ = mode(Extended::FromUint64(times_ten)) + Extended::FromUint64(digit);
        return;
      }
      rounded_ = true;
      value_ = Extended::FromUint64(exact_);
    }
    value_ = mode(value_) * kTen + Extended::FromUint64(digit);
  }

  // Not finite once A has overflowed the extended range.
  Extended Value() const { return rounded_ ? value_ : Extended::FromUint64(exact_); }

 private:
  static constexpr Extended kTen = Extended::FromBits(0x4002, 0xA000000000000000);
  std::uint64_t exact_ = 0;
  bool rounded_ = false;
  Extended value_;
};

}  // namespace umr

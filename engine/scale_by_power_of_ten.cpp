// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic_mode.h"
#include "number_text.h"
#include "power_of_ten.h"

namespace umr {
namespace {

// Below this every result is zero: even the largest extended value (about
// 1.19E4932) divided by 10^5120 lies under the smallest denormal.
constexpr int kZeroBelow = -5120;

ExtendedInMode Step(ExtendedInMode x, Extended power, bool up) {
  return up ? x * power : x / power;
}

}  // namespace

ExtendedInMode ScaleByPowerOfTen(const ArithmeticModeScope& mode, Extended x, int p) {
  if (p == 0) return mode(x);
  if (p <= kZeroBelow) return mode(Extended());
  const bool up = p > 0;
  const unsigned m = up ? static_cast<unsigned>(p) : static_cast<unsigned>(-p);
  // Always a low step, also for 10^0; then middle, then high, each rounded.
  ExtendedInMode y = Step(mode(x), power_of_ten::kLow[m % 32], up);
  if (const unsigned middle = (m / 32) % 16; middle != 0) {
    y = Step(y, power_of_ten::kMiddle[middle - 1], up);
  }
  if (const unsigned high = m / 512; high != 0) {
    // Out of contract (p >= 5120) there is no table entry: report overflow.
    if (high > power_of_ten::kHighCount) return y / Extended();
    y = Step(y, power_of_ten::kHigh[high - 1], up);
  }
  return y;
}

}  // namespace umr

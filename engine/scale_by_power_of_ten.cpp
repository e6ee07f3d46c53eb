// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_by_power_of_ten.h"

#include "arithmetic_mode.h"
#include "extended.h"
#include "power_of_ten.h"

namespace umr {
namespace {

using power_of_ten::kHigh;
using power_of_ten::kHighCount;
using power_of_ten::kHighStep;
using power_of_ten::kLow;
using power_of_ten::kLowCount;
using power_of_ten::kMiddle;
using power_of_ten::kMiddleCount;
using power_of_ten::kMiddleStep;

// From here down the result is zero, whatever x: the tables reach 10^5119
// and no further. Below about 2.5E4796, x / 10^5120 rounds to zero in a
// double anyway; only a text of more than 4796 mantissa digits can have a
// value that does not, and reads as zero all the same.
constexpr int kZeroBelow = -5120;

// |p| = low + kMiddleStep * middle + kHighStep * high, and every part must
// have its entry: the low table every remainder below a middle step, the
// middle table every multiple of the middle step below a high step, the
// high table every multiple of the high step below -kZeroBelow.
static_assert(kLowCount == kMiddleStep, "one low entry per remainder below a middle step");
static_assert(kHighStep == kMiddleStep * (kMiddleCount + 1),
              "one middle entry per multiple of the middle step below a high step");
static_assert(kHighStep * (kHighCount + 1) == -kZeroBelow,
              "one high entry per multiple of the high step below the zero bound");
constexpr unsigned kMiddlesPerHigh = kHighStep / kMiddleStep;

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
  ExtendedInMode y = Step(mode(x), kLow[m % kMiddleStep], up);
  if (const unsigned middle = (m / kMiddleStep) % kMiddlesPerHigh; middle != 0) {
    y = Step(y, kMiddle[middle - 1], up);
  }
  if (const unsigned high = m / kHighStep; high != 0) {
    // Out of contract (p >= 5120) there is no table entry: report overflow.
    if (high > kHighCount) return y / Extended();
    y = Step(y, kHigh[high - 1], up);
  }
  return y;
}

}  // namespace umr

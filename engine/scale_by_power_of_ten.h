// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal scaling that reading and writing numbers share.
#pragma once

#include "arithmetic_mode.h"
#include "extended.h"

namespace umr {

// x * 10^p in at most three rounded steps through the power-of-ten tables
// (power_of_ten.h); a negative p divides. Zero for p <= -5120. Contract:
// p < 5120. Computes in the caller's mode, which it needs to be given.
ExtendedInMode ScaleByPowerOfTen(const ArithmeticModeScope& mode, Extended x, int p);

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The constants of the sixteen formulas as the extended values nearest to
// them (64-bit significand, ties to even). The rates are deliberately not
// doubles: a double read from the text and a rate held in extended do not
// cancel, so 273.16 K gives 2.50077736296817E-14 degrees Celsius, not 0.
#pragma once

#include "extended.h"

namespace umr::constants {

// Exact small integers.
inline constexpr Extended kFive = Extended::FromBits(0x4001, 0xA000000000000000);
inline constexpr Extended kEight = Extended::FromBits(0x4002, 0x8000000000000000);
inline constexpr Extended kNine = Extended::FromBits(0x4002, 0x9000000000000000);
inline constexpr Extended kThirtyTwo = Extended::FromBits(0x4004, 0x8000000000000000);

// Rounded decimal constants.
inline constexpr Extended kMetresPerInch = Extended::FromBits(0x3FF9, 0xD013A92A30553261);  // 0.0254
inline constexpr Extended kKelvinOffset = Extended::FromBits(0x4007, 0x88947AE147AE147B);   // 273.16
inline constexpr Extended kDmRateForward = Extended::FromBits(0x3FFE, 0xC9374BC6A7EF9DB2);  // 0.786
inline constexpr Extended kDmRateBack = Extended::FromBits(0x3FFE, 0xCE5604189374BC6A);     // 0.806
inline constexpr Extended kLireRateForward =
    Extended::FromBits(0x3FF4, 0xCB295E9E1B089A02);  // 0.000775
inline constexpr Extended kLireRateBack =
    Extended::FromBits(0x3FF4, 0xDAE3E6C4C5974E66);  // 0.000835
inline constexpr Extended kEuroRate = Extended::FromBits(0x3FFF, 0xC63886594AF4F0D8);       // 1.5486
inline constexpr Extended kDollarRateForward =
    Extended::FromBits(0x3FFF, 0xCF5C28F5C28F5C29);  // 1.62
inline constexpr Extended kDollarRateBack =
    Extended::FromBits(0x3FFF, 0xD851EB851EB851EC);  // 1.69

}  // namespace umr::constants

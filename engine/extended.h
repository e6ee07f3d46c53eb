// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Extended: the 80-bit extended floating-point format (sign, 15-bit exponent
// with bias 16383, 64-bit significand with an explicit leading bit),
// rounding every operation to nearest, ties to even.
//
// Every digit the engine reads or writes depends on this arithmetic, so the
// number algorithms use only this type and never the C++ `long double`. Two
// implementations give the very same bits, and the build picks one (CMake
// option UMR_EXTENDED_BACKEND, which sets UMR_EXTENDED_X87):
//  - x87 (extended_x87.h): the x87 unit, where long double is this format;
//  - software (extended_soft.h): integer arithmetic, for any 64-bit target.
// Both offer FromBits (constexpr), FromUint64, FromDouble, + - * /, unary -,
// ==, <, IsFinite, RoundToInt64, RoundToDouble, SignExponent, Significand.
#pragma once

#if !defined(UMR_EXTENDED_X87)
#error "UMR_EXTENDED_X87 (1 or 0) comes from the build: see the CMake option UMR_EXTENDED_BACKEND"
#endif

#if UMR_EXTENDED_X87
#include "extended_x87.h"
namespace umr {
using Extended = X87Extended;
inline constexpr char kExtendedBackend[] = "x87";
}  // namespace umr
#else
#include "extended_soft.h"
namespace umr {
using Extended = SoftExtended;
inline constexpr char kExtendedBackend[] = "software";
}  // namespace umr
#endif

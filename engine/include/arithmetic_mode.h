// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic mode every engine computation needs from the x87 unit:
// 64-bit significand precision, round to nearest (ties to even), every
// exception masked so that an overflow yields an infinity that the engine
// tests for itself instead of a trap.
//
// Only the x87 backend of Extended (extended.h) has such a mode; the
// software backend computes in exactly this one whatever the processor's
// state, and then the scope holds nothing. On both backends the scope is
// what hands out the values to compute with (ExtendedInMode), so code that
// computes without the mode does not compile. The same build setting,
// UMR_EXTENDED_X87, selects both.
#pragma once

#include <cstdint>

#include "extended.h"  // checks that the build has chosen the backend

namespace umr {

// Control word 0x037F: all six exception masks, precision control 11
// (64-bit significand), rounding control 00 (nearest), reserved bit 6.
inline constexpr std::uint16_t kEngineControlWord = 0x037F;

#if UMR_EXTENDED_X87

// Sets the engine's mode for the whole process (called once at start-up).
void SetEngineArithmeticMode();

// Holds the engine's mode for one computation, whatever a library loaded into
// the process has set meanwhile, and gives the caller its mode back. When the
// mode is already right this costs one store of the control word; otherwise
// the whole x87 environment is saved and restored, so that the flags the
// engine raises (inexact, always) cannot trap later under a caller's
// unmasked exceptions.
class ArithmeticModeScope {
 public:
  ArithmeticModeScope();
  ~ArithmeticModeScope();
  ArithmeticModeScope(const ArithmeticModeScope&) = delete;
  ArithmeticModeScope& operator=(const ArithmeticModeScope&) = delete;

  // x as a value to compute with in this mode (extended.h): the only way to
  // compute with an Extended.
  ExtendedInMode operator()(Extended x) const { return ExtendedInMode(x); }

 private:
  struct X87Environment {
    std::uint32_t words[7];  // the 28-byte protected-mode layout of fnstenv
  };
  bool switched_ = false;
  X87Environment saved_;
};

std::uint16_t CurrentControlWord();

#else

inline void SetEngineArithmeticMode() {}

// Nothing to hold: the software backend computes in the engine's mode
// whatever the processor's state. The scope still hands out the values to
// compute with, so that the engine's code is the same on both backends.
// (Constructor and destructor are user-provided so that a scope variable
// never counts as unused.)
class ArithmeticModeScope {
 public:
  ArithmeticModeScope() {}
  ~ArithmeticModeScope() {}
  ArithmeticModeScope(const ArithmeticModeScope&) = delete;
  ArithmeticModeScope& operator=(const ArithmeticModeScope&) = delete;

  // x as a value to compute with in this mode (extended.h): the only way to
  // compute with an Extended.
  ExtendedInMode operator()(Extended x) const { return ExtendedInMode(x); }
};

// The mode the engine's arithmetic works in: always the engine's own.
inline std::uint16_t CurrentControlWord() {
  return kEngineControlWord;
}

#endif

}  // namespace umr

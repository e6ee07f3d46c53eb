// The arithmetic mode every engine computation needs from the x87 unit:
// 64-bit significand precision, round to nearest (ties to even), every
// exception masked so that an overflow yields an infinity that the engine
// tests for itself instead of a trap.
#pragma once

#include <cstdint>

namespace umr {

// Control word 0x037F: all six exception masks, precision control 11
// (64-bit significand), rounding control 00 (nearest), reserved bit 6.
inline constexpr std::uint16_t kEngineControlWord = 0x037F;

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

 private:
  struct X87Environment {
    std::uint32_t words[7];  // the 28-byte protected-mode layout of fnstenv
  };
  bool switched_ = false;
  X87Environment saved_;
};

std::uint16_t CurrentControlWord();

}  // namespace umr

#include "fpu_mode.h"

#include <cstdio>
#include <cstdlib>

namespace umr {
namespace {

void LoadControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

// Loads the engine's word and reads it back: a unit that does not take it
// would silently change digits, so that is fatal rather than a wrong result.
void LoadEngineControlWord() {
  LoadControlWord(kEngineControlWord);
  if (CurrentControlWord() != kEngineControlWord) {
    std::fputs("umrechnen: the x87 unit refuses the arithmetic mode\n", stderr);
    std::abort();
  }
}

}  // namespace

std::uint16_t CurrentControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetEngineArithmeticMode() { LoadEngineControlWord(); }

ArithmeticModeScope::ArithmeticModeScope() : saved_(CurrentControlWord()) {
  if (saved_ != kEngineControlWord) LoadEngineControlWord();
}

ArithmeticModeScope::~ArithmeticModeScope() {
  if (saved_ != kEngineControlWord) LoadControlWord(saved_);
}

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic_mode.h"

// With the software backend of Extended everything here is inline and empty.
#if UMR_EXTENDED_X87

#include <cstdio>
#include <cstdlib>

namespace umr {
namespace {

// Loads the engine's word and reads it back: a unit that does not take it
// would silently change digits, so that is fatal rather than a wrong result.
void LoadEngineControlWord() {
  const std::uint16_t word = kEngineControlWord;
  asm volatile("fclex\n\tfldcw %0" : : "m"(word));
  if (CurrentControlWord() != kEngineControlWord) {
    std::fputs("Umrechnungsprogramm: the x87 unit refuses the arithmetic mode\n", stderr);
    std::abort();
  }
}

}  // namespace

std::uint16_t CurrentControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetEngineArithmeticMode() {
  LoadEngineControlWord();
}

ArithmeticModeScope::ArithmeticModeScope() {
  if (CurrentControlWord() == kEngineControlWord) return;
  // fnstenv also masks every exception, so nothing pending can trap here.
  asm volatile("fnstenv %0" : "=m"(saved_));
  switched_ = true;
  LoadEngineControlWord();
}

ArithmeticModeScope::~ArithmeticModeScope() {
  if (switched_) asm volatile("fldenv %0" : : "m"(saved_));
}

}  // namespace umr

#endif  // UMR_EXTENDED_X87

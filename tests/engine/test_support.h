// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the engine tests.
#pragma once

#include <bit>
#include <cstdint>

#include "number_text.h"

namespace umr::test {

inline double FromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}
inline std::uint64_t ToBits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

// Sets the decimal separator for one test and puts the previous one back.
class SeparatorScope {
 public:
  explicit SeparatorScope(char separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { SetDecimalSeparator(saved_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  char saved_;
};

}  // namespace umr::test

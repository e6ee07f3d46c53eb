// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "separator_rule.h"

#include "number_text.h"

namespace umrechnen {

SeparatorProblem CheckSeparator(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code == 0x81) return SeparatorProblem::kNotWindows1252;
  if (code < 0x20 || code == 0x7F) return SeparatorProblem::kControl;
  if (umr::IsNumberCharacter(byte)) return SeparatorProblem::kPartOfNumbers;
  return SeparatorProblem::kNone;
}

}  // namespace umrechnen

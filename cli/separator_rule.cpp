// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "separator_rule.h"

#include "cp1252.h"
#include "number_text.h"
#include "unicode_categories.h"

namespace umrechnen {

SeparatorProblem CheckSeparator(char byte) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
  // below.
  const auto code = static_cast<unsigned char>(byte);
  if (code == 0x81) return SeparatorProblem::kNotWindows1252;
  if (code < 0x20 || code == 0x7F) return SeparatorProblem::kControl;
  // Comes before the test for invisible characters, so a space is reported as part of numbers.
  if (umr::IsNumberCharacter(byte)) return SeparatorProblem::kPartOfNumbers;
  // The category tables are searched by Unicode code point: 0x80, the euro sign, is looked up as
  // U+20AC.
  const char32_t code_point = umr::CodePointOfCp1252(byte);
  if (umr::InRanges(umr::kSpaceSeparators, code_point) ||
      umr::InRanges(umr::kFormatAndSeparatorCharacters, code_point))
    return SeparatorProblem::kInvisible;
  return SeparatorProblem::kNone;
}

}  // namespace umrechnen

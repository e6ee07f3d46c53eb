// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which Windows-1252 characters --separator takes: one that keeps each result
// a number on one line of its own.
#pragma once

namespace umrechnen {

enum class SeparatorProblem {
  kNone,
  kNotWindows1252,  // 0x81: a character the set lacks, or one of its five unassigned bytes
  kControl,         // C0 or DEL: a line feed would split a result, an ESC reach the terminal
  kPartOfNumbers,   // a digit, blank, sign, E or e
  kInvisible,       // shows as a blank or as nothing: Unicode Zs, Cf, Zl or Zp
};

// `byte` is the separator in Windows-1252, 0x81 for anything the set lacks.
SeparatorProblem CheckSeparator(char byte);

}  // namespace umrechnen

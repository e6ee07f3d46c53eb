// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// User texts as the program shows them on standard error: short, and with
// no control character that a terminal would act on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal_text.h"

namespace umrechnen {

// The first 100 characters of `text` (terminal bytes), then "…" when there
// are more. Controls become escapes: \t, \n, \r, and \xHH for the others of
// C0, DEL and C1, and for every byte that is no character of the terminal's
// set (an 8-bit terminal takes 0x80 to 0x9F for C1 controls, a UTF-8 one
// shows U+FFFD). The characters of Unicode categories Cf, Zl and Zp
// (direction marks, invisible format characters, the soft hyphen, the line
// and paragraph separators) become \u{HHHH}.
// Everything else stays as typed.
std::string VisibleText(std::string_view text, const TerminalText& terminal);

// How many bytes of a text VisibleText looks at: a longer text shows as its
// first kVisibleTextBytes + 1 bytes do.
inline constexpr std::size_t kVisibleTextBytes = (100 + 1) * 16;

}  // namespace umrechnen

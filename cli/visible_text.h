// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// User texts as the program shows them on standard error: short, and with
// no control character that a terminal would act on.
#pragma once

#include <string>
#include <string_view>

#include "terminal_text.h"

namespace umrechnen {

// The first 100 characters of `text` (terminal bytes), then "…" when there
// are more. Controls become escapes: \t, \n, \r, and \xHH for the others of
// C0, DEL and C1, also a lone byte 0x80 to 0x9F that is no character (an
// 8-bit terminal takes it for a C1 control). Everything else stays as typed.
std::string VisibleText(std::string_view text, const TerminalText& terminal);

}  // namespace umrechnen

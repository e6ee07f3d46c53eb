// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why reading the input or writing the output failed, as the message says it.
#pragma once

#include <string>

#include "terminal_text.h"

namespace umrechnen {

enum class Transfer { kRead, kWrite };

// The reason for `error`, the errno of a failed read or write, in the
// terminal's characters: the program's own German words for the usual
// causes, the C library's text (strerror, in the LC_MESSAGES locale) for
// any other. Empty for 0, when no cause is known.
std::string IoErrorReason(int error, Transfer transfer, const TerminalText& terminal);

// The message line: "umrechnen: Lesefehler: " or "umrechnen: Schreibfehler: "
// and the reason (without ": " when there is none), in the terminal's
// characters.
std::string IoErrorMessage(int error, Transfer transfer, const TerminalText& terminal);

}  // namespace umrechnen

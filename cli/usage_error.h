// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How umrechnen tells a command line it cannot run.
#pragma once

#include <string>
#include <string_view>

#include "terminal_text.h"

namespace umrechnen {

// Writes "umrechnen: <message>" (terminal text, one line without its end)
// and the line that points to --help (HelpHint) to stderr, and nothing
// else; returns the exit status for usage errors.
int UsageError(std::string_view message, const TerminalText& terminal);

// An argument in double quotation marks, as VisibleText shows it.
std::string QuotedArgument(std::string_view text, const TerminalText& terminal);

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage_error.h"

#include "exit_status.h"
#include "help_hint.h"
#include "print.h"
#include "visible_text.h"

namespace umrechnen {

// Builds command-line complaints: user input is escaped and shortened here before a caller puts it
// into a message.
std::string QuotedArgument(std::string_view text, const TerminalText& terminal) {
  return "\"" + VisibleText(text, terminal) + "\"";
}

int UsageError(std::string_view message, const TerminalText& terminal) {
  // The message goes out unescaped, so arguments in it need QuotedArgument first; ending the
  // program is left to the caller.
  Print(stderr, "umrechnen: " + std::string(message) + "\n" + HelpHint(terminal) + "\n");
  return kExitUsage;
}

}  // namespace umrechnen

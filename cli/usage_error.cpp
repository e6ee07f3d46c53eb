// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage_error.h"

#include "exit_status.h"
#include "help_text.h"
#include "print.h"
#include "visible_text.h"

namespace umrechnen {

std::string QuotedArgument(std::string_view text, const TerminalText& terminal) {
  return "\"" + VisibleText(text, terminal) + "\"";
}

int UsageError(std::string_view message, const TerminalText& terminal) {
  std::string text = "umrechnen: ";
  text.append(message).append("\n");
  text += terminal.FromUtf8(std::string(UsageLines()) + "Mehr mit: umrechnen --help\n");
  Print(stderr, text);
  return kExitUsage;
}

}  // namespace umrechnen

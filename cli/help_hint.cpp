// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_hint.h"

#include <string_view>

namespace umrechnen {

std::string HelpHint(const TerminalText& terminal) {
  constexpr std::string_view kGerman = "„umrechnen --help“ zeigt mehr.";
  constexpr std::string_view kPlain = "\"umrechnen --help\" zeigt mehr.";
  std::string hint = terminal.FromUtf8(kGerman);
  // A character the set lacks comes back as '?', and so differs.
  if (terminal.ToUtf8(hint) != kGerman) hint = terminal.FromUtf8(kPlain);
  return hint;
}

}  // namespace umrechnen

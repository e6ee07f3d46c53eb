// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line under every usage error, which points to the help.
#pragma once

#include <string>

#include "terminal_text.h"

namespace umrechnen {

// „umrechnen --help“ zeigt mehr. — in the terminal's characters, without a
// line end; with plain quotation marks where its set lacks the German ones
// (Latin-1, Latin-9), rather than a '?' for each.
std::string HelpHint(const TerminalText& terminal);

}  // namespace umrechnen

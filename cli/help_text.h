// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What umrechnen --help prints, and the usage lines of it.
#pragma once

#include <string_view>

namespace umrechnen {

// The usage lines alone, UTF-8, each ending in a line end.
std::string_view UsageLines();

// The whole help, UTF-8: usage, description, options, then the details.
std::string_view HelpText();

}  // namespace umrechnen

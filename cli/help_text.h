// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What umrechnen --help prints.
#pragma once

#include <string_view>

namespace umrechnen {

// The whole help, UTF-8: usage, description, options, then the details.
std::string_view HelpText();

}  // namespace umrechnen

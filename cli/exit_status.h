// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of umrechnen.
#pragma once

namespace umrechnen {

inline constexpr int kExitConverted = 0;  // every value converted
inline constexpr int kExitAnswered = 0;   // the help, the version or the pair list printed
inline constexpr int kExitFailed = 1;     // a conversion failed, or input/output failed
inline constexpr int kExitUsage = 2;      // the command line is wrong

}  // namespace umrechnen

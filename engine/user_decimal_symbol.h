// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's decimal symbol comes from on this platform: the locale for
// numbers (LC_ALL, else the desktop's formats setting where a source for it
// is installed, else LC_NUMERIC, else LANG, the first one set and not empty),
// asked of the C library without touching the process's own locale.
#pragma once

#include <optional>
#include <string>

namespace umr {

// A desktop's formats setting (a locale name), or the empty text when the
// desktop has none. Called on every refresh.
using FormatsSettingSource = std::string (*)();
void SetFormatsSettingSource(FormatsSettingSource source);

// The name of the user's number locale, or "C" when none is set.
std::string UserNumberLocaleName();

// The decimal symbol of the named locale as one Windows-1252 byte; nullopt
// when the locale cannot be opened or its symbol is not exactly one
// character of Windows-1252.
std::optional<char> DecimalSymbolOfLocale(const std::string& locale_name);

}  // namespace umr

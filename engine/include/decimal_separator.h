// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of reading and writing numbers, and where it comes
// from: the user's locale for numbers, the first one set and not empty of
// LC_ALL, the desktop's locale for numbers (the window passes GNOME's
// Formats setting, umrechnen passes none), LC_NUMERIC and LANG, asked of the
// C library without touching the process's own locale. The full stop where
// that locale gives no separator that is one Windows-1252 character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace umr {

// The separator used by reading and writing alike. It is the one piece of
// state of the number format: everything runs on one thread, and each
// reading or writing takes the separator once, before it computes.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Sets the separator from the user's locale for numbers; desktop_locale is
// the desktop's choice, empty where there is none.
void RefreshDecimalSeparator(std::string_view desktop_locale = {});

// A desktop's locale for numbers, or the empty text where it has none.
using DesktopLocaleSource = std::string (*)();

// Leaves the separator to be read when reading or writing a number (or
// DecimalSeparator) first needs it, from the locale as it is then; only at
// that moment is desktop_locale asked (nullptr: no desktop). A start that
// converts nothing never consults the desktop, whose setting costs a D-Bus
// connection. A refresh or SetDecimalSeparator before then stands instead.
void RefreshDecimalSeparatorOnFirstUse(DesktopLocaleSource desktop_locale = nullptr);

// The name of the user's locale for numbers, or "C" when none is set.
std::string DecimalSeparatorLocaleName(std::string_view desktop_locale = {});

// The separator of the named locale as one Windows-1252 byte; nullopt when
// the locale cannot be opened or its separator is not exactly one character
// of Windows-1252.
std::optional<char> DecimalSeparatorOfLocale(const std::string& locale_name);

}  // namespace umr

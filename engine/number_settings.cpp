// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"
#include "user_decimal_symbol.h"

namespace umr {
namespace {

constexpr char kFullStop = '.';

// The one piece of state of the number format. Everything runs on one
// thread, and a refresh never runs in the middle of a reading or writing.
char g_separator = kFullStop;

}  // namespace

char DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char separator) { g_separator = separator; }

void RefreshNumberSettings() {
  g_separator = DecimalSymbolOfLocale(UserNumberLocaleName()).value_or(kFullStop);
}

}  // namespace umr

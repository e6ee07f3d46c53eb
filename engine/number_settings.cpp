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
bool g_read_pending = false;  // RefreshNumberSettingsOnFirstUse, not yet read

}  // namespace

char DecimalSeparator() {
  if (g_read_pending) RefreshNumberSettings();
  return g_separator;
}

void SetDecimalSeparator(char separator) {
  g_read_pending = false;
  g_separator = separator;
}

void RefreshNumberSettings() {
  g_read_pending = false;
  g_separator = DecimalSymbolOfLocale(UserNumberLocaleName()).value_or(kFullStop);
}

void RefreshNumberSettingsOnFirstUse() { g_read_pending = true; }

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the C library can open a named locale here: tests that need one
// (most come with the locales-all package) skip without it. Header only, so
// that the engine's, the platform's and umrechnen's tests share it without a
// library of their own.
#pragma once

#include <locale.h>

namespace umr::test {

inline bool LocaleAvailable(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

}  // namespace umr::test

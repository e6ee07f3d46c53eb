// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

#include "cp1252.h"
#include "utf8.h"

namespace umr {
namespace {

// Keeps the process's decimal separator as one Windows-1252 byte and derives it from a locale
// name. The lookup can be deferred: one call only stores a locale source and sets a flag, and the
// next request for the separator does the read. Setting or refreshing the separator directly
// cancels a pending read. Where the locale cannot be opened or its separator does not fit one
// byte, a full stop is used.
constexpr char kFullStop = '.';

char g_separator = kFullStop;
bool g_read_pending = false;                     // RefreshDecimalSeparatorOnFirstUse, not yet read
DesktopLocaleSource g_desktop_locale = nullptr;  // asked by that read only

std::string Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

}  // namespace

char DecimalSeparator() {
  if (g_read_pending)
    RefreshDecimalSeparator(g_desktop_locale != nullptr ? g_desktop_locale() : "");
  return g_separator;
}

void SetDecimalSeparator(char separator) {
  g_read_pending = false;
  g_separator = separator;
}

void RefreshDecimalSeparator(std::string_view desktop_locale) {
  g_read_pending = false;
  g_separator =
      DecimalSeparatorOfLocale(DecimalSeparatorLocaleName(desktop_locale)).value_or(kFullStop);
}

void RefreshDecimalSeparatorOnFirstUse(DesktopLocaleSource desktop_locale) {
  g_desktop_locale = desktop_locale;
  g_read_pending = true;
}

// LC_ALL wins over the desktop's locale, which wins over LC_NUMERIC and then LANG; an empty
// variable counts as unset.
std::string DecimalSeparatorLocaleName(std::string_view desktop_locale) {
  if (std::string all = Environment("LC_ALL"); !all.empty()) return all;
  if (!desktop_locale.empty()) return std::string(desktop_locale);
  for (const char* variable : {"LC_NUMERIC", "LANG"}) {
    if (std::string value = Environment(variable); !value.empty()) return value;
  }
  return "C";
}

std::optional<char> DecimalSeparatorOfLocale(const std::string& locale_name) {
  // A locale object of our own: the process's global locale stays as it is.
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, locale_name.c_str(), nullptr);
  if (locale == nullptr) return std::nullopt;
  const std::string_view separator = nl_langinfo_l(RADIXCHAR, locale);
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  std::optional<char> result;
  if (codeset == "UTF-8") {
    char32_t cp;
    // The separator must decode as exactly one character; U+066B does, but has no Windows-1252
    // byte, so the result stays empty.
    if (!separator.empty() && DecodeUtf8(separator, cp) == separator.size())
      result = Cp1252FromCodePoint(cp);
  } else if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 0x80) {
    result = separator[0];  // ASCII means the same in every single-byte code set
  }
  // Freed only now because both views may point into the locale's data.
  freelocale(locale);
  return result;
}

}  // namespace umr

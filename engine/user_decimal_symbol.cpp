// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_decimal_symbol.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

#include "cp1252.h"

namespace umr {
namespace {

// Decodes text that is exactly one UTF-8 encoded code point.
std::optional<char32_t> SingleUtf8CodePoint(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length;
  char32_t cp;
  if (lead < 0x80) {
    length = 1, cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The text has to end with this one character, so a cut-off sequence and trailing bytes both
  // fail here. The loop can then index up to length without leaving the view.
  if (s.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six low bits: C2 B7 starts as 0x02, shifts to 0x80 and becomes
    // 0xB7, the middle dot.
    cp = (cp << 6) | (c & 0x3F);
  }
  return cp;
}

// While this is null, UserNumberLocaleName goes straight from LC_ALL to LC_NUMERIC.
FormatsSettingSource g_formats_setting = nullptr;

std::string Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

}  // namespace

void SetFormatsSettingSource(FormatsSettingSource source) { g_formats_setting = source; }

// A non-empty LC_ALL returns before the source is called, so the desktop is not asked at all.
std::string UserNumberLocaleName() {
  if (std::string all = Environment("LC_ALL"); !all.empty()) return all;
  if (g_formats_setting != nullptr) {
    if (std::string formats = g_formats_setting(); !formats.empty()) return formats;
  }
  for (const char* variable : {"LC_NUMERIC", "LANG"}) {
    if (std::string value = Environment(variable); !value.empty()) return value;
  }
  return "C";
}

// Both categories are needed: RADIXCHAR comes from LC_NUMERIC, while CODESET, which tells how to
// read its bytes, comes from LC_CTYPE.
std::optional<char> DecimalSymbolOfLocale(const std::string& locale_name) {
  // A locale object of our own: the process's global locale stays as it is.
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, locale_name.c_str(), nullptr);
  if (locale == nullptr) return std::nullopt;
  // Both views point into data owned by the locale object, so they must not be read after
  // freelocale; result holds its own char.
  const std::string_view symbol = nl_langinfo_l(RADIXCHAR, locale);
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  std::optional<char> result;
  if (codeset == "UTF-8") {
    if (const auto cp = SingleUtf8CodePoint(symbol)) result = Cp1252FromCodePoint(*cp);
  } else if (symbol.size() == 1 && static_cast<unsigned char>(symbol[0]) < 0x80) {
    result = symbol[0];  // ASCII means the same in every single-byte code set
  }
  freelocale(locale);
  return result;
}

}  // namespace umr

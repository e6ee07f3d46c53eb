// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1252.h"

#include <array>
#include <cstdint>

#include "utf8.h"

namespace umr {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned bytes. All
// other bytes equal their code points (ASCII and Latin-1).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// Stands for a character Windows-1252 cannot hold (unassigned there).
constexpr char kForeign = static_cast<char>(0x81);

char32_t CodePointOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t CodePointOfCp1252(char byte) {
  return CodePointOfByte(static_cast<unsigned char>(byte));
}

std::optional<char> Cp1252FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

namespace {

// Calls each(byte) for every character of utf8: its Windows-1252 byte, or
// kForeign.
template <typename Each>
void ForEachCp1252Byte(std::string_view utf8, Each each) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    std::size_t length = DecodeUtf8(utf8.substr(i), cp);
    std::optional<char> byte;
    if (length == 0) {
      length = 1;  // a byte that is not UTF-8 counts as one foreign character
    } else {
      byte = Cp1252FromCodePoint(cp);
    }
    each(byte.value_or(kForeign));
    i += length;
  }
}

}  // namespace

std::string Cp1252FromUtf8(std::string_view utf8) {
  std::size_t count = 0;
  ForEachCp1252Byte(utf8, [&count](char) { ++count; });
  std::string bytes;
  bytes.reserve(count);
  ForEachCp1252Byte(utf8, [&bytes](char byte) { bytes += byte; });
  return bytes;
}

std::string Utf8FromCp1252(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 2);
  for (const char c : cp1252) {
    const char32_t cp = CodePointOfByte(static_cast<unsigned char>(c));
    // An unassigned byte has no character; U+FFFD shows that honestly.
    AppendUtf8(out, cp == 0 && c != '\0' ? char32_t{0xFFFD} : cp);
  }
  return out;
}

}  // namespace umr

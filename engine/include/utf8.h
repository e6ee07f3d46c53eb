// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 decoder of the program: the engine's crossings, umrechnen's
// terminal and its messages use it. It is strict: overlong forms,
// surrogates (U+D800 to U+DFFF), code points above U+10FFFF and cut-off or
// broken sequences are no characters, so that one byte sequence never has
// two readings in different places.
#pragma once

#include <cstddef>
#include <string_view>

namespace umr {

// The length (1 to 4) of the well-formed UTF-8 sequence at the start of s,
// with its code point in code_point; 0 when s is empty or does not start
// with one (code_point is then unspecified).
std::size_t DecodeUtf8(std::string_view s, char32_t& code_point);

// True when every byte of text is ASCII (below 0x80): such text is the same
// bytes in UTF-8, Windows-1252 and every terminal set the program meets.
inline bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace umr

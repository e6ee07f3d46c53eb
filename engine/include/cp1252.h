// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where texts cross between UTF-8 (command line, toolkit) and
// the engine's Windows-1252 bytes.
//
// A character that Windows-1252 cannot hold (or a byte that is not UTF-8)
// becomes the byte 0x81, which is unassigned in Windows-1252: it is never a
// digit, sign, exponent letter, blank or decimal separator, so such a text
// never reads as a number. An error message quotes the front end's own text
// (front_end_bridge.h), so nothing needs to find the way back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace umr {

// The Windows-1252 bytes of a UTF-8 text, each character Windows-1252 lacks
// (or byte that is not UTF-8) as 0x81; one allocation of the exact size, so
// that a long line of multi-byte characters costs a third of its length,
// not its whole length again.
std::string Cp1252FromUtf8(std::string_view utf8);

// UTF-8 of a Windows-1252 text with no replaced characters (table texts).
std::string Utf8FromCp1252(std::string_view cp1252);

// The Unicode code point of one Windows-1252 byte; 0 for the five bytes the
// set leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t CodePointOfCp1252(char byte);

// The Windows-1252 byte of one Unicode code point, if it has one.
std::optional<char> Cp1252FromCodePoint(char32_t code_point);

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_text.h"

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "unit_symbols.h"
#include "utf8.h"
#include "visible_text.h"

namespace umrechnen {
namespace {

bool MeansUtf8(std::string_view codeset) {
  return codeset.empty() || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
}

// How the conversion goes on at input it cannot convert: it sets the one
// byte that stands for the input there and returns how many input bytes
// that covers.
using Unconvertible = std::size_t (*)(std::string_view rest, char& stand_in);

std::size_t KeepByte(std::string_view rest, char& stand_in) {
  stand_in = rest[0];
  return 1;
}

std::size_t QuestionMarkForCharacter(std::string_view rest, char& stand_in) {
  char32_t code_point;
  const std::size_t length = umr::DecodeUtf8(rest, code_point);
  if (length == 0) return KeepByte(rest, stand_in);
  stand_in = '?';
  return length;
}

// Converts `in` whole; with `piece_end` set, `in` is one piece of a longer
// text: a character cut off at its end is left over, and *piece_end tells
// how many bytes were converted.
//
// Linear in the input however much of it the codeset cannot read: after
// each such place iconv goes on with the rest only, and the output, which
// starts at twice the input, doubles when full, so that filling it costs at
// most twice the result.
std::string Convert(iconv_t cd, std::string_view in, Unconvertible unconvertible,
                    std::size_t* piece_end = nullptr) {
  const std::size_t in_size = in.size();
  std::string out(in.size() * 2 + 16, '\0');
  std::size_t used = 0;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // initial shift state
  while (!in.empty()) {
    char* in_ptr = const_cast<char*>(in.data());  // iconv's signature, not written
    std::size_t in_left = in.size();
    char* out_ptr = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = errno;
    used = out.size() - out_left;
    in.remove_prefix(in.size() - in_left);
    if (done != static_cast<std::size_t>(-1)) break;
    if (error == EINVAL && piece_end != nullptr) break;  // the rest comes with the next piece
    if (error == E2BIG) {
      out.resize(out.size() * 2);
    } else {  // EILSEQ or EINVAL (a sequence cut off at the end)
      if (used == out.size()) out.resize(out.size() * 2);
      in.remove_prefix(unconvertible(in, out[used++]));
    }
  }
  // Return to the initial shift state, for stateful codesets.
  for (;;) {
    char* out_ptr = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t done = iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
    used = out.size() - out_left;
    if (done != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    out.resize(out.size() * 2);
  }
  out.resize(used);
  if (piece_end != nullptr) *piece_end = in_size - in.size();
  return out;
}

const UnitSymbol* SymbolOf(char32_t code_point) {
  for (const UnitSymbol& symbol : kUnitSymbols) {
    if (symbol.code_point == code_point) return &symbol;
  }
  return nullptr;
}

}  // namespace

TerminalText TerminalText::FromLocale() {
  return TerminalText(nl_langinfo(CODESET));
}

TerminalText::TerminalText(std::string_view codeset) {
  if (MeansUtf8(codeset)) return;
  const std::string name(codeset);
  to_utf8_ = iconv_open("UTF-8", name.c_str());
  from_utf8_ = iconv_open(name.c_str(), "UTF-8");
  if (to_utf8_ == kNoConversion || from_utf8_ == kNoConversion) {
    if (to_utf8_ != kNoConversion) iconv_close(to_utf8_);
    if (from_utf8_ != kNoConversion) iconv_close(from_utf8_);
    to_utf8_ = from_utf8_ = kNoConversion;
  }
}

TerminalText::~TerminalText() {
  if (to_utf8_ != kNoConversion) iconv_close(to_utf8_);
  if (from_utf8_ != kNoConversion) iconv_close(from_utf8_);
}

TerminalText::TerminalText(TerminalText&& other) noexcept
    : to_utf8_(other.to_utf8_), from_utf8_(other.from_utf8_) {
  other.to_utf8_ = other.from_utf8_ = kNoConversion;
}

std::string TerminalText::ToUtf8(std::string_view terminal) const {
  if (IsUtf8()) return std::string(terminal);
  return Convert(to_utf8_, terminal, KeepByte);
}

std::string TerminalText::ToEngine(std::string_view terminal) const {
  if (IsUtf8()) return umr::Cp1252FromUtf8(terminal);
  // In pieces, so that the UTF-8 on the way takes a fixed amount of memory
  // however long the text. A piece ends at a whole character.
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::string bytes;
  bytes.reserve(terminal.size());  // one byte for each character at most
  while (!terminal.empty()) {
    std::size_t converted = 0;
    if (terminal.size() > kPiece) {
      bytes +=
          umr::Cp1252FromUtf8(Convert(to_utf8_, terminal.substr(0, kPiece), KeepByte, &converted));
    }
    if (converted == 0) {  // the last piece
      bytes += umr::Cp1252FromUtf8(Convert(to_utf8_, terminal, KeepByte));
      break;
    }
    terminal.remove_prefix(converted);
  }
  return bytes;
}

std::string TerminalText::UnitWordToEngine(std::string_view terminal) const {
  const std::string utf8 = ToUtf8(terminal);
  std::string_view rest = utf8;
  std::string read;  // UTF-8, the symbols replaced
  read.reserve(utf8.size());
  while (!rest.empty()) {
    char32_t code_point = 0;
    const std::size_t decoded = umr::DecodeUtf8(rest, code_point);
    const UnitSymbol* symbol = decoded == 0 ? nullptr : SymbolOf(code_point);
    const std::size_t length = std::max<std::size_t>(decoded, 1);  // a stray byte as it is
    if (symbol != nullptr) {
      read += umr::Utf8FromCp1252(symbol->label);
    } else {
      read += rest.substr(0, length);
    }
    rest.remove_prefix(length);
  }
  return umr::Cp1252FromUtf8(read);
}

std::string TerminalText::ToEnginePiece(std::string_view piece, std::size_t& converted) const {
  if (!IsUtf8()) return umr::Cp1252FromUtf8(Convert(to_utf8_, piece, KeepByte, &converted));
  converted = piece.size();
  // A lead byte among the last three whose sequence does not fit: cut off.
  for (std::size_t k = 1; k <= 3 && k <= piece.size(); ++k) {
    const auto c = static_cast<unsigned char>(piece[piece.size() - k]);
    if (c < 0x80) break;
    if (c >= 0xC0) {
      const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      if (length > k) converted = piece.size() - k;
      break;
    }
  }
  return umr::Cp1252FromUtf8(piece.substr(0, converted));
}

std::string TerminalText::Quoted(std::string_view terminal) const {
  return VisibleText(terminal, *this);
}

std::string TerminalText::FromUtf8(std::string_view utf8) const {
  if (IsUtf8()) return std::string(utf8);
  return Convert(from_utf8_, utf8, QuestionMarkForCharacter);
}

}  // namespace umrechnen

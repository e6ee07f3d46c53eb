// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1252_round_trip.h"

#include <optional>

#include "cp1252.h"
#include "utf8.h"

namespace umr {
namespace {

// Converts UTF-8 character by character, writing 0x81 where Windows-1252 has no byte and storing
// the original bytes and their length in two parallel strings, which ToUtf8 later walks in step to
// restore them.
constexpr char kForeign = static_cast<char>(0x81);

}  // namespace

Cp1252Text Cp1252Text::FromUtf8(std::string_view utf8) {
  Cp1252Text text;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    std::size_t length = DecodeUtf8(utf8.substr(i), cp);
    std::optional<char> byte;
    if (length == 0) {
      // Input that does not decode is consumed one byte at a time, so the loop always advances: C3
      // 31 becomes 0x81 followed by '1'.
      length = 1;
    } else {
      byte = Cp1252FromCodePoint(cp);
    }
    text.bytes_ += byte.value_or(kForeign);
    if (!byte) {
      text.replaced_ += utf8.substr(i, length);
      text.replaced_lengths_ += static_cast<char>(length);
    }
    i += length;
  }
  return text;
}

std::string Cp1252Text::ToUtf8(std::string_view cp1252) const {
  std::string out;
  std::size_t next_replaced = 0;
  std::size_t replaced_at = 0;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    // Once the stored originals are used up, a further 0x81 is converted like any other byte.
    if (cp1252[i] == kForeign && next_replaced < replaced_lengths_.size()) {
      const auto length = static_cast<std::size_t>(replaced_lengths_[next_replaced++]);
      out.append(replaced_, replaced_at, length);
      replaced_at += length;
    } else {
      out += Utf8FromCp1252(cp1252.substr(i, 1));
    }
  }
  return out;
}

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_lookup.h"

#include <string>

#include "conversion.h"

namespace umrechnen {
namespace {

// Blanks and hyphens in Windows-1252: space, tab, no-break space; hyphen-
// minus, soft hyphen, en dash, em dash.
bool IsIgnored(unsigned char c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == '-' || c == 0xAD || c == 0x96 || c == 0x97;
}

// Lower case of a Windows-1252 letter (ASCII, Latin-1 and the four upper-case
// letters of 0x80-0x9F); every other byte stands for itself.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  if (c == 0x9F) return 0xFF;
  return c;
}

std::string Normalise(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsIgnored(byte)) out += static_cast<char>(Lower(byte));
  }
  return out;
}

bool CaptionMatches(std::string_view caption, const std::string& name) {
  if (Normalise(caption) == name) return true;
  constexpr std::string_view kWordBreak = " - ";
  for (;;) {
    const std::size_t at = caption.find(kWordBreak);
    if (Normalise(caption.substr(0, at)) == name) return true;
    if (at == std::string_view::npos) return false;
    caption.remove_prefix(at + kWordBreak.size());
  }
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<std::size_t> PairsNamedBy(std::string_view name) {
  std::vector<std::size_t> found;
  if (AllDigits(name)) {
    // Digits are a number, never a word: "01" is no number --list shows.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '8') {
      found.push_back(static_cast<std::size_t>(name[0] - '1'));
    }
    return found;
  }
  const std::string wanted = Normalise(name);
  if (wanted.empty()) return found;
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i) {
    const umr::ConversionPair& pair = umr::PairTable[i];
    if (CaptionMatches(pair.caption, wanted) || Normalise(pair.left_unit) == wanted ||
        Normalise(pair.right_unit) == wanted) {
      found.push_back(i);
    }
  }
  return found;
}

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pair_lookup.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "conversion.h"

namespace umrechnen {
namespace {

// Blanks in Windows-1252: space, tab, no-break space.
bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == 0xA0;
}

// Blanks and hyphens: hyphen-minus, soft hyphen, en dash, em dash.
bool IsIgnored(unsigned char c) {
  return IsBlank(c) || c == '-' || c == 0xAD || c == 0x96 || c == 0x97;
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

// Without blanks and hyphens, and in lower case unless `keep_case`.
std::string Normalise(std::string_view text, bool keep_case = false) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsIgnored(byte)) out += static_cast<char>(keep_case ? byte : Lower(byte));
  }
  return out;
}

// Words for a unit besides its label and its caption word, each naming one
// unit without doubt; a word of a unit in several pairs is listed for each.
struct ExtraWord {
  std::string_view word;
  Unit unit;
};
constexpr std::string_view kOrdinalCelsius =
    "\xBA"
    "C";
constexpr std::string_view kOrdinalFahrenheit =
    "\xBA"
    "F";
constexpr ExtraWord kExtraWords[] = {
    {"mi", {1, true}},     // the international abbreviation of miles
    {"Meile", {1, true}},  // the singular of the caption's "Meilen"
    {"Zoll", {0, true}},   // the German word for inches
    // The ISO 4217 codes of the currencies, and the euro sign.
    {"CHF", {4, false}},
    {"CHF", {5, false}},
    {"CHF", {6, false}},
    {"CHF", {7, false}},
    {"EUR", {4, true}},
    {"\x80", {4, true}},  // the euro sign
    {"USD", {5, true}},
    {"DEM", {6, true}},
    {"ITL", {7, true}},
    // The ordinal sign for the degree sign, which it looks like: Spanish
    // and Portuguese keyboards have a key for it.
    {kOrdinalCelsius, {2, false}},
    {kOrdinalCelsius, {3, false}},
    {kOrdinalFahrenheit, {2, true}},
};

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (!IsBlank(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsNumber(std::string_view name) {
  return AllDigits(WithoutBlanks(name));
}

std::optional<std::size_t> PairOfNumberOrCaption(std::string_view name) {
  if (const std::string digits = WithoutBlanks(name); AllDigits(digits)) {
    // Digits are a number, never a word: "01" is no number --list shows.
    if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '8')
      return static_cast<std::size_t>(digits[0] - '1');
    return std::nullopt;
  }
  const std::string wanted = Normalise(name);
  if (wanted.empty()) return std::nullopt;
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i) {
    if (Normalise(umr::PairTable[i].caption) == wanted) return i;
  }
  return std::nullopt;
}

std::vector<UnitWord> UnitWords() {
  std::vector<UnitWord> words;
  const auto add = [&](std::string_view word, Unit unit, UnitWord::Kind kind) {
    if (!word.empty()) words.push_back({word, unit, kind});
  };
  constexpr std::string_view kWordBreak = " - ";
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i) {
    const umr::ConversionPair& pair = umr::PairTable[i];
    const std::size_t at = pair.caption.find(kWordBreak);
    const std::string_view left_word = pair.caption.substr(0, at);
    const std::string_view right_word = at == std::string_view::npos
                                            ? std::string_view()
                                            : pair.caption.substr(at + kWordBreak.size());
    for (const bool right : {false, true}) {
      add(right ? pair.right_unit : pair.left_unit, {i, right}, UnitWord::Kind::kLabel);
      add(right ? right_word : left_word, {i, right}, UnitWord::Kind::kCaptionWord);
    }
  }
  for (const ExtraWord& extra : kExtraWords) add(extra.word, extra.unit, UnitWord::Kind::kExtra);
  return words;
}

std::vector<Unit> UnitsNamedBy(std::string_view word) {
  std::vector<Unit> found;
  std::vector<Unit> exact;  // those whose word has the case typed
  const std::string wanted = Normalise(word);
  const std::string wanted_as_typed = Normalise(word, true);
  if (wanted.empty() || AllDigits(wanted)) return found;
  const auto consider = [&](std::string_view name, Unit unit) {
    if (Normalise(name) != wanted) return;
    if (std::find(found.begin(), found.end(), unit) == found.end()) found.push_back(unit);
    if (Normalise(name, true) == wanted_as_typed &&
        std::find(exact.begin(), exact.end(), unit) == exact.end())
      exact.push_back(unit);
  };
  for (const UnitWord& unit_word : UnitWords()) consider(unit_word.word, unit_word.unit);
  // "m" is a metre and "M" a mile: where words differ only in case, the one
  // typed exactly wins.
  if (!exact.empty() && exact.size() < found.size()) return exact;
  return found;
}

bool IsConnectingWord(std::string_view word) {
  const std::string normalised = Normalise(word);
  return normalised == "in" || normalised == "nach";
}

}  // namespace umrechnen

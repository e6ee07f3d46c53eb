// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// write_completion TEMPLATE OUTPUT: umrechnen's bash completion, its words
// taken from the words umrechnen itself looks units up by (UnitWords,
// UnitsNamedBy), so that the completion offers what the program accepts.
// TEMPLATE is the script with four markers, each filled in here:
//   @CHARACTERS@     the characters of the words beyond ASCII, each set to a
//                    variable in the terminal's character set
//   @PAIR_NUMBERS@   the pairs' numbers, as --list shows them: 1 2 ... 8
//   @UNIT_WORDS@     the unit words and labels offered for a unit, as
//                    elements of a bash array
//   @PARTNER_CASES@  the body of _umrechnen_partners: the units a word or
//                    label converts into, for every word that names a unit,
//                    and for the unit symbols umrechnen reads as labels
// Build time only; the program is not installed.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion.h"
#include "cp1252.h"
#include "pair_lookup.h"
#include "unit_symbols.h"

namespace umrechnen {
namespace {

bool IsAsciiLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

// The word as the completion offers it: a label of one letter is a unit's
// symbol and keeps its case ("m" a metre, "M" a mile, "K", "°C"); every
// other word is offered in lower case ("inch" for the label "Inch", "sfr").
std::string Offered(const UnitWord& word) {
  const auto letters = std::count_if(word.word.begin(), word.word.end(), [](char c) {
    return IsAsciiLetter(static_cast<unsigned char>(c));
  });
  if (word.kind == UnitWord::Kind::kLabel && letters == 1) return std::string(word.word);
  return Lower(word.word);
}

// The variable that holds a character beyond ASCII in the terminal's
// character set: "_umrechnen_u00b0" for the degree sign.
std::string CharacterVariable(char32_t code_point) {
  char name[32];
  std::snprintf(name, sizeof name, "_umrechnen_u%04x", static_cast<unsigned>(code_point));
  return name;
}

// The text of a word inside bash's double quotes; each character beyond
// ASCII is its variable (CharacterLines sets them).
std::string InQuotes(std::string_view word) {
  std::string out;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && umr::CodePointOfCp1252(c) == 0)) {
      throw std::runtime_error("the completion cannot write the byte " + std::to_string(byte) +
                               " of \"" + std::string(word) + "\" in the terminal's character set");
    }
    if (byte >= 0x80) {
      out += "${" + CharacterVariable(umr::CodePointOfCp1252(c)) + "}";
    } else {
      if (c == '$' || c == '`' || c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out;
}

// The UTF-8 bytes of a character as escapes for printf's %b: "\\xc2\\xb0".
std::string Utf8Escapes(char32_t code_point) {
  std::string bytes;
  if (code_point < 0x800) {
    bytes = {static_cast<char>(0xC0 | (code_point >> 6)),
             static_cast<char>(0x80 | (code_point & 0x3F))};
  } else {
    bytes = {static_cast<char>(0xE0 | (code_point >> 12)),
             static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)),
             static_cast<char>(0x80 | (code_point & 0x3F))};
  }
  std::string escapes;
  for (const char byte : bytes) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(byte));
    escapes += escape;
  }
  return escapes;
}

// The lines that set the variable of each character beyond ASCII that the
// words and the unit symbols hold, in the order of the code points.
// Contract: the characters are below U+10000, as every one of Windows-1252.
std::string CharacterLines(const std::vector<UnitWord>& words) {
  std::set<char32_t> code_points;
  for (const UnitWord& word : words) {
    for (const char c : word.word) {
      if (static_cast<unsigned char>(c) >= 0x80) code_points.insert(umr::CodePointOfCp1252(c));
    }
  }
  for (const UnitSymbol& symbol : kUnitSymbols) code_points.insert(symbol.code_point);
  std::string lines;
  for (const char32_t code_point : code_points) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(code_point));
    lines += (lines.empty() ? "" : "\n") + std::string("  _umrechnen_character ") +
             CharacterVariable(code_point) + " " + hex + " '" + Utf8Escapes(code_point) + "'";
  }
  return lines;
}

// The word as one bash word: bare where it is letters and digits alone.
std::string BashWord(std::string_view word) {
  const bool bare = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return IsAsciiLetter(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9');
  });
  return bare ? std::string(word) : "\"" + InQuotes(word) + "\"";
}

void AddOnce(std::vector<std::string>& list, std::string word) {
  if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(std::move(word));
}

// The offered words of one unit: its caption word, then its label.
std::vector<std::string> WordsOf(const Unit& unit, const std::vector<UnitWord>& words) {
  std::vector<std::string> out;
  for (const UnitWord::Kind kind : {UnitWord::Kind::kCaptionWord, UnitWord::Kind::kLabel}) {
    for (const UnitWord& word : words) {
      if (word.unit == unit && word.kind == kind) AddOnce(out, Offered(word));
    }
  }
  return out;
}

// The offered words of the units that the units named by `word` convert
// into, in table order, as the text of a bash echo.
std::string Partners(std::string_view word, const std::vector<UnitWord>& words) {
  std::vector<std::string> partners;
  for (const Unit& unit : UnitsNamedBy(word)) {
    for (std::string& partner : WordsOf({unit.pair, !unit.right}, words))
      AddOnce(partners, std::move(partner));
  }
  std::string text;
  for (const std::string& partner : partners) text += (text.empty() ? "" : " ") + InQuotes(partner);
  return "echo \"" + text + "\"";
}

std::string PairNumbers() {
  std::string out;
  for (std::size_t i = 1; i <= umr::PairTable.size(); ++i)
    out += (i == 1 ? "" : " ") + std::to_string(i);
  return out;
}

// Every offered word once, in table order: by pair, left unit first, each
// unit's caption word before its label.
std::vector<std::string> OfferedWords(const std::vector<UnitWord>& words) {
  std::vector<std::string> offered;
  for (std::size_t pair = 0; pair < umr::PairTable.size(); ++pair) {
    for (const bool right : {false, true}) {
      for (std::string& word : WordsOf({pair, right}, words)) AddOnce(offered, std::move(word));
    }
  }
  return offered;
}

std::string UnitWordsText(const std::vector<UnitWord>& words) {
  std::string out;
  for (const std::string& word : OfferedWords(words))
    out += (out.empty() ? "" : " ") + BashWord(word);
  return out;
}

// Two case statements: the first on the word as typed, for words that differ
// from another unit's in case alone ("m", "M"); the second on the word in
// lower case, for all others, the words with the same partners together.
std::string PartnerCases(const std::vector<UnitWord>& words) {
  std::vector<std::string> all = OfferedWords(words);
  for (const UnitWord& word : words) {
    if (word.kind == UnitWord::Kind::kExtra) AddOnce(all, Offered(word));
  }
  const auto case_counts = [&](const std::string& word) {
    return std::any_of(all.begin(), all.end(), [&](const std::string& other) {
      return other != word && Lower(other) == Lower(word);
    });
  };
  std::string exact;
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // echo, patterns
  const auto add_to_group = [&](const std::string& echo, std::string pattern) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& candidate) { return candidate.first == echo; });
    if (group == groups.end()) group = groups.insert(groups.end(), {echo, {}});
    AddOnce(group->second, std::move(pattern));
  };
  for (const std::string& word : all) {
    const std::string echo = Partners(word, words);
    if (case_counts(word)) {
      exact += "    " + BashWord(word) + ") " + echo + "; return ;;\n";
      continue;
    }
    add_to_group(echo, BashWord(Lower(word)));
  }
  // A symbol has no case; umrechnen reads it as its label.
  for (const UnitSymbol& symbol : kUnitSymbols) {
    add_to_group(Partners(symbol.label, words),
                 "\"${" + CharacterVariable(symbol.code_point) + "}\"");
  }
  std::string out;
  if (!exact.empty()) out += "  case \"$1\" in\n" + exact + "  esac\n";
  out += "  case \"${1,,}\" in\n";
  for (const auto& [echo, patterns] : groups) {
    std::string joined;
    for (const std::string& pattern : patterns) joined += (joined.empty() ? "" : "|") + pattern;
    out += "    " + joined + ") " + echo + " ;;\n";
  }
  out += "  esac";
  return out;
}

void Fill(std::string& text, std::string_view marker, const std::string& content) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos)
    throw std::runtime_error("the template has no " + std::string(marker));
  text.replace(at, marker.size(), content);
  if (text.find(marker, at + content.size()) != std::string::npos)
    throw std::runtime_error("the template has " + std::string(marker) + " more than once");
}

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_completion TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
  std::string text = read.str();
  const std::vector<UnitWord> words = UnitWords();
  Fill(text, "@CHARACTERS@", CharacterLines(words));
  Fill(text, "@PAIR_NUMBERS@", PairNumbers());
  Fill(text, "@UNIT_WORDS@", UnitWordsText(words));
  Fill(text, "@PARTNER_CASES@", PartnerCases(words));
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  return 0;
}

}  // namespace
}  // namespace umrechnen

int main(int argc, char** argv) {
  try {
    return umrechnen::Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "write_completion: " << failure.what() << "\n";
    if (argc == 3) std::remove(argv[2]);
    return 1;
  }
}

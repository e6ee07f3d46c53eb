// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_word.h"

#include "number_stream.h"

namespace umrechnen {
namespace {

// Blanks and one sign, then a digit: the reader skips only the space.
bool StartsWithDigit(std::string_view word) {
  const std::size_t start = word.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  word.remove_prefix(start);
  if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
  return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

}  // namespace

bool IsValueWord(std::string_view word) {
  umr::NumberStream number;
  number.Feed(word);
  return !number.Failed() || StartsWithDigit(word);
}

}  // namespace umrechnen

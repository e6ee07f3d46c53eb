// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed set of number texts every benchmark runs over, and the code each
// text is converted with. Built in code from a fixed seed with an own PRNG
// and own range mapping (the std distributions differ between standard
// libraries), so every run on every machine sees the very same texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace umr_bench {

struct Corpus {
  std::vector<std::string> texts;
  // One conversion code per text: text i gets i % 16, so every formula
  // carries the same weight and the figure is the mean over all sixteen.
  std::vector<std::uint8_t> codes;
};

// Mix of the texts, out of 100: 20 integers, 25 fixed fractions, 30 in
// exponent form over every decimal magnitude from 1E-323 to 1E308, 20 as
// printf's "%.15G" writes random doubles (mostly random bit patterns, so
// every binary exponent, denormals included), 5 texts that are no number at
// all or too large.
// Only the full stop is used as the decimal separator, and no valid text
// carries blanks or a leading '+', so that every reader compared accepts the
// same texts.
// Texts are 0 to 22 characters long.
Corpus MakeCorpus(std::size_t count);

inline constexpr std::size_t kCorpusSize = 20'000;

}  // namespace umr_bench

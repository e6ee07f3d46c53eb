// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "corpus.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace umr_bench {
namespace {

constexpr std::uint64_t kSeed = 0x5EED'0F'CAFE'2024ULL;

// SplitMix64: tiny, full period, and the same numbers everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // lo <= result <= hi; the modulo bias is irrelevant here, determinism is not.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool Percent(int p) { return Between(0, 99) < p; }

 private:
  std::uint64_t state_;
};

void AppendDigits(Rng& rng, std::string& out, int count, bool nonzero_first) {
  for (int i = 0; i < count; ++i) {
    const int lo = (i == 0 && nonzero_first) ? 1 : 0;
    out.push_back(static_cast<char>('0' + rng.Between(lo, 9)));
  }
}

void AppendSign(Rng& rng, std::string& out) {
  if (rng.Percent(25)) out.push_back('-');
}

// "7", "-120", "1234567890123456789": mostly short, some up to 19 digits.
std::string Integer(Rng& rng) {
  std::string s;
  AppendSign(rng, s);
  const int digits = rng.Percent(50) ? rng.Between(1, 6) : rng.Between(7, 19);
  AppendDigits(rng, s, digits, digits > 1);
  return s;
}

// "37.5", "0.000123", "-12345.6789".
std::string FixedFraction(Rng& rng) {
  std::string s;
  AppendSign(rng, s);
  int integer_digits = 0;
  if (rng.Percent(30)) {
    s.push_back('0');
  } else {
    integer_digits = rng.Between(1, 8);
    AppendDigits(rng, s, integer_digits, true);
  }
  s.push_back('.');
  const int fraction_digits = rng.Between(1, 17 - integer_digits > 12 ? 12 : 17 - integer_digits);
  AppendDigits(rng, s, fraction_digits, false);
  return s;
}

// "4.94E-324", "-1.5e+12", "123.4E05": value magnitude 10^m with m uniform
// over the whole double range, denormals included.
std::string ExponentForm(Rng& rng) {
  std::string s;
  AppendSign(rng, s);
  const int magnitude = rng.Between(-323, 308);
  int integer_digits = rng.Percent(70) ? 1 : rng.Between(2, 3);
  if (magnitude >= 306) integer_digits = 1;  // keeps 10^308 texts below the double maximum
  const int fraction_digits = rng.Between(0, 12);
  if (magnitude == 308) {
    // 1.0E308 to 1.6999...E308, below the largest double (1.797...E308).
    s.append("1.");
    s.push_back(static_cast<char>('0' + rng.Between(0, 6)));
    AppendDigits(rng, s, fraction_digits, false);
  } else {
    AppendDigits(rng, s, integer_digits, true);
    if (fraction_digits > 0) {
      s.push_back('.');
      AppendDigits(rng, s, fraction_digits, false);
    }
  }
  const int exponent = magnitude - (integer_digits - 1);
  s.push_back(rng.Percent(70) ? 'E' : 'e');
  if (exponent < 0) {
    s.push_back('-');
  } else if (rng.Percent(20)) {
    s.push_back('+');
  }
  if (rng.Percent(10)) s.push_back('0');
  s.append(std::to_string(exponent < 0 ? -exponent : exponent));
  return s;
}

// What the program itself writes: "%.15G" of a double, mostly of any bit
// pattern (every binary exponent equally likely), some of everyday sizes.
std::string Written(Rng& rng) {
  double v;
  if (rng.Percent(20)) {
    // Exact powers and single IEEE operations: the same on every libm.
    const double unit = static_cast<double>(rng.Next() >> 11) * 0x1p-53;
    const int p = rng.Between(-3, 9);
    double power = 1;
    for (int k = 0; k < (p < 0 ? -p : p); ++k) power *= 10;
    v = p < 0 ? unit / power : unit * power;
    if (rng.Percent(25)) v = -v;
  } else {
    do {
      v = std::bit_cast<double>(rng.Next());
    } while (!std::isfinite(v));
  }
  char buffer[32];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15G", v);
  return std::string(buffer, static_cast<std::size_t>(n));
}

// Texts every reader must refuse: no number, a number with junk, or beyond
// the double range.
std::string Failure(Rng& rng) {
  static constexpr std::array<std::string_view, 16> kTemplates = {
      "abc", "1e999", "12x",   "-1e400", "1.2.3", "--5",    "",      "1,5",
      "e5",  "+-1",   "12 34", "-",      "E",     "1e5000", "2E308", "-1.8E308"};
  constexpr int kTemplateCount = static_cast<int>(kTemplates.size());
  if (rng.Percent(50)) {
    return std::string(kTemplates[static_cast<std::size_t>(rng.Between(0, kTemplateCount - 1))]);
  }
  // A valid text with one foreign character put in anywhere.
  static constexpr std::string_view kForeign = "xa#q/:_Z";
  std::string s = rng.Percent(50) ? FixedFraction(rng) : ExponentForm(rng);
  const auto at = static_cast<std::size_t>(rng.Between(0, static_cast<int>(s.size())));
  s.insert(
      at, 1,
      kForeign[static_cast<std::size_t>(rng.Between(0, static_cast<int>(kForeign.size()) - 1))]);
  return s;
}

}  // namespace

Corpus MakeCorpus(std::size_t count) {
  Rng rng(kSeed);
  Corpus corpus;
  corpus.texts.reserve(count);
  corpus.codes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int kind = rng.Between(0, 99);
    std::string text;
    if (kind < 20) {
      text = Integer(rng);
    } else if (kind < 45) {
      text = FixedFraction(rng);
    } else if (kind < 75) {
      text = ExponentForm(rng);
    } else if (kind < 95) {
      text = Written(rng);
    } else {
      text = Failure(rng);
    }
    corpus.texts.push_back(std::move(text));
    corpus.codes.push_back(static_cast<std::uint8_t>(i % 16));
  }
  return corpus;
}

}  // namespace umr_bench

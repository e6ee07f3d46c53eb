// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_engine.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace umr::reference {
namespace {

// Read as one decimal text, the power carries no error piled up from repeated multiplication.
long double Power(int n) {
  return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
}

// Computes x * 10^p in at most three rounded steps, smallest power first: p = -600 divides by
// 10^24, 10^64 and 10^512. A negative p divides because 10^-n has no exact binary form, while
// small 10^n do.
long double Scale(long double x, int p) {
  if (p == 0) return x;
  if (p <= -5120) return 0.0L;
  const int m = std::abs(p);
  auto step = [&](long double power) { x = p > 0 ? x * power : x / power; };
  step(Power(m % 32));
  if ((m / 32) % 16 != 0) step(Power(32 * ((m / 32) % 16)));
  if (m / 512 != 0) step(Power(512 * (m / 512)));
  return x;
}

}  // namespace

std::optional<double> Parse(std::string_view text, char separator) {
  std::size_t i = 0;
  auto at = [&](char c) { return i < text.size() && text[i] == c; };
  auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  while (at(' ')) ++i;
  bool negative = false;
  if (at('+') || at('-')) negative = text[i++] == '-';
  long double a = 0.0L;
  bool consumed = false;
  while (digit()) {
    volatile long double times_ten = a * 10.0L;  // two roundings, kept apart
    a = times_ten + static_cast<long double>(text[i++] - '0');
    consumed = true;
  }
  long long fraction_digits = 0;
  if (at(separator)) {
    ++i;
    // The separator alone counts as a mantissa, so "." reads as 0 while "e5" fails.
    consumed = true;
    while (digit()) {
      volatile long double times_ten = a * 10.0L;
      a = times_ten + static_cast<long double>(text[i++] - '0');
      ++fraction_digits;
    }
  }
  if (!consumed) return std::nullopt;
  // Digits are taken only while x is below 500: "4999" is read whole, but "5000" stops at 500 and
  // its last 0 fails the end-of-text check. No digits at all leave x at 0, so "1e" is 1.
  long long x = 0;
  if (at('E') || at('e')) {
    ++i;
    bool minus = false;
    if (at('+') || at('-')) minus = text[i++] == '-';
    while (x < 500 && digit()) x = x * 10 + (text[i++] - '0');
    if (minus) x = -x;
  }
  while (at(' ')) ++i;
  if (i != text.size()) return std::nullopt;
  // Must come before scaling: Scale turns even an infinity into 0 once p is -5120 or less.
  if (std::isinf(a)) return std::nullopt;
  // The bound keeps a very long fraction within int; Scale already gives 0 there.
  const long long p = std::max(x - fraction_digits, -6000LL);
  long double value = Scale(a, static_cast<int>(p));
  // Applied last, so that "-." gives -0.
  if (negative) value = -value;
  if (std::isinf(value)) return std::nullopt;
  const double d = static_cast<double>(value);
  if (std::isinf(d)) return std::nullopt;
  return d;
}

// Finds s and e with |v| close to s * 10^(e - 18) and s of exactly 18 digits. Zero would never
// leave the loop, so Format handles it first.
std::pair<std::uint64_t, int> LeadingDigits(double v) {
  const long double a = std::fabs(static_cast<long double>(v));
  const int e2 = std::ilogb(std::fabs(v));
  // The factor is about log10(2). For 100, e2 is 6 and e starts at 2; s comes out as 10^18, is cut
  // to 10^17, and e becomes 3.
  int e = static_cast<int>(std::floor(e2 * 19728.0 / 65536.0)) + 1;
  long double s;
  for (;;) {
    s = std::nearbyint(Scale(a, 18 - e));
    if (s >= 1e18L) {
      s = std::nearbyint(s / 10.0L);
      ++e;
    }
    if (s >= 1e17L) break;
    // The estimate was too high; the next round scales again from a, not from the rounded s.
    --e;
  }
  return {static_cast<std::uint64_t>(s), e};
}

std::string Format(double v, char separator) {
  // Also true for -0, which is therefore written without a sign.
  if (v == 0) return "0";
  auto [s, e] = LeadingDigits(v);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(s));
  std::string digits(buffer, 15);
  // Only the 16th digit decides. A carry through fifteen nines leaves "1" and raises e, so
  // 999999999999999.5 becomes 1E15.
  if (buffer[15] >= '5') {
    int k = 14;
    while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
      digits[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) {
      digits = "1";
      ++e;
    } else {
      ++digits[static_cast<std::size_t>(k)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int k = static_cast<int>(digits.size());
  std::string out = std::signbit(v) ? "-" : "";
  // The value is 0.digits * 10^e, hence the e - 1 in scientific form; 0.0001 has e = -3 and is
  // still written in fixed form.
  if (e > 15 || e < -3) {
    out += digits[0];
    if (k > 1) out += separator + digits.substr(1);
    out += "E" + std::to_string(e - 1);
  } else if (e >= 1) {
    if (k <= e) {
      out += digits + std::string(static_cast<std::size_t>(e - k), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(e)) + separator +
             digits.substr(static_cast<std::size_t>(e));
    }
  } else {
    out += std::string("0") + separator + std::string(static_cast<std::size_t>(-e), '0') + digits;
  }
  return out;
}

// Works on the double that Parse returns, so the input is already rounded to double before the
// formula starts.
std::optional<double> Convert(std::string_view text, int code, char separator) {
  const std::optional<double> read = Parse(text, separator);
  if (!read) return std::nullopt;
  const long double a = *read;
  volatile long double t;  // one rounding per operation, written out
  long double r;
  switch (code) {
    case 0: r = a / 0.0254L; break;
    case 1: r = 0.0254L * a; break;
    case 2:
      t = a * 5;
      r = t / 8;
      break;
    case 3:
      t = a * 8;
      r = t / 5;
      break;
    case 4:
      t = a * 9;
      t = t / 5;
      r = t + 32;
      break;
    case 5:
      t = a - 32;
      t = t * 5;
      r = t / 9;
      break;
    case 6: r = 273.16L + a; break;
    case 7: r = a - 273.16L; break;
    case 8: r = a / 0.786L; break;
    case 9: r = 0.806L * a; break;
    case 10: r = a / 1.5486L; break;
    case 11: r = 1.5486L * a; break;
    case 12: r = a / 0.000775L; break;
    case 13: r = 0.000835L * a; break;
    case 14: r = a / 1.62L; break;
    case 15: r = 1.69L * a; break;
    default: return std::nullopt;
  }
  const double d = static_cast<double>(r);
  // A finite input can still leave the double range here, such as 1e308 with code 0.
  if (std::isinf(d)) return std::nullopt;
  return d;
}

}  // namespace umr::reference

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstring>

#include "leading_digits.h"
#include "number_text.h"

namespace umr {
namespace {

// Turns a double into decimal text of at most 15 significant digits, plain or with an exponent.
// FormatNumber gets 18 leading digits and an exponent e, rounds to 15 digits, drops trailing zeros
// and lets e decide the layout. The helpers that write the pieces return the new end, so each
// piece starts where the last one stopped.
constexpr std::uint64_t kPow10_15 = 1'000'000'000'000'000;
constexpr int kSignificantDigits = 15;

constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the 15 digits of n (10^14 <= n < 10^15) into out.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  out[0] = static_cast<char>('0' + n / 100'000'000'000'000);
  n %= 100'000'000'000'000;
  // Pairs are filled from the right; 15 is odd, so the first digit was written on its own above.
  for (int i = 13; i >= 1; i -= 2) {
    std::memcpy(out + i, kTwoDigits + 2 * (n % 100), 2);
    n /= 100;
  }
}

// Writes a non-negative integer without leading zeros; returns the end.
char* WriteInteger(unsigned n, char* out) {
  char reversed[8];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count != 0) *out++ = reversed[--count];
  return out;
}

char* Fill(char* out, char c, int count) {
  std::memset(out, c, static_cast<std::size_t>(count));
  return out + count;
}

char* Copy(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<std::size_t>(count));
  return out + count;
}

}  // namespace

NumberText FormatNumber(double v) {
  NumberText text;
  char* const begin = text.Buffer();
  char* out = begin;
  // Negative zero compares equal too, so it gives "0" without a sign.
  if (v == 0) {
    *out++ = '0';
    text.SetLength(1);
    return text;
  }

  const bool negative = std::signbit(v);
  const auto [s, leading_exponent] = EighteenLeadingDigits(v);
  int e = leading_exponent;

  // Half up on the 18-digit string: only d16 decides, d17 and d18 never do.
  std::uint64_t rounded = s / 1000;
  // For s = 123456789012345678, d16 is 6, so 123456789012345 becomes 123456789012346.
  if ((s / 100) % 10 >= 5) ++rounded;
  char digits[kSignificantDigits];
  int k;
  // Fifteen nines rounded up give 10^15, one digit too many for WriteFifteenDigits, so it becomes
  // a single 1 with e raised.
  if (rounded == kPow10_15) {
    digits[0] = '1';
    k = 1;
    ++e;
  } else {
    WriteFifteenDigits(rounded, digits);
    k = kSignificantDigits;
    while (digits[k - 1] == '0') --k;
  }

  const char separator = DecimalSeparator();
  if (negative) *out++ = '-';
  // The value is 0.DIGITS times 10^e. With digits 125, e = 1 gives 1.25, e = -3 gives 0.000125, e
  // = 16 gives 1.25E15 and e = -4 gives 1.25E-5 (with a full stop as separator).
  if (e > 15 || e < -3) {
    *out++ = digits[0];
    if (k > 1) {
      *out++ = separator;
      out = Copy(out, digits + 1, k - 1);
    }
    *out++ = 'E';
    const int shown = e - 1;
    if (shown < 0) *out++ = '-';
    out = WriteInteger(static_cast<unsigned>(shown < 0 ? -shown : shown), out);
  } else if (e >= 1) {
    if (k <= e) {
      out = Copy(out, digits, k);
      out = Fill(out, '0', e - k);
    } else {
      out = Copy(out, digits, e);
      *out++ = separator;
      out = Copy(out, digits + e, k - e);
    }
  } else {
    *out++ = '0';
    *out++ = separator;
    out = Fill(out, '0', -e);
    out = Copy(out, digits, k);
  }
  text.SetLength(static_cast<std::size_t>(out - begin));
  return text;
}

}  // namespace umr

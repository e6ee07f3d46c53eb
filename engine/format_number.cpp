#include <bit>
#include <cstdint>
#include <cstring>

#include "fpu_mode.h"
#include "number_text.h"

namespace umr {
namespace {

constexpr std::uint64_t kPow10_15 = 1'000'000'000'000'000;
constexpr std::uint64_t kPow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t kPow10_18 = 1'000'000'000'000'000'000;
constexpr int kLeadingDigits = 18;
constexpr int kSignificantDigits = 15;

// floor(log2 |v|) of a finite, non-zero double, from its bits.
int BinaryExponent(std::uint64_t bits) {
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased != 0) return biased - 1023;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  return (63 - std::countl_zero(fraction)) - 1074;  // denormal: 2^-1074 per unit
}

// First estimate of the decimal exponent E, with a ~ 0.d1d2... * 10^E:
// floor(e2 * 19728 / 65536) + 1, the division rounding toward minus infinity.
// 19728 / 65536 = 0.301025390625 lies just below log10(2). The shift is an
// arithmetic one, which is exactly that floor.
int EstimateDecimalExponent(int e2) { return ((e2 * 19728) >> 16) + 1; }

// round(round(s / 10) to extended, to an integer), ties to even, without the
// unit. s < 2^63, so s / 10 < 2^60 carries at least four fraction bits in a
// 64-bit significand: tenths other than .5 round to a fraction still on
// their side of one half, and .5 is exact. Hence the result is s / 10
// rounded half to even in exact arithmetic.
std::uint64_t DivideByTenHalfEven(std::uint64_t s) {
  const std::uint64_t q = s / 10;
  const std::uint64_t r = s % 10;
  return (r > 5 || (r == 5 && (q & 1))) ? q + 1 : q;
}

// Steps to the 18 leading digits S (10^17 <= S < 10^18) of a, and E.
std::uint64_t LeadingDigits(Extended a, int& e) {
  for (;;) {
    // ScaleByPowerOfTen then rounding to nearest integer, ties to even.
    // |S| < 2.03 * 10^18 < 2^63: the estimate is at most one too low.
    std::uint64_t s =
        static_cast<std::uint64_t>(ScaleByPowerOfTen(a, kLeadingDigits - e).RoundToInt64());
    if (s >= kPow10_18) {
      s = DivideByTenHalfEven(s);
      ++e;
    }
    if (s >= kPow10_17) return s;
    // The estimate was one too high (some tiny magnitudes only).
    --e;
  }
}

constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the 15 digits of n (10^14 <= n < 10^15) into out.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  out[0] = static_cast<char>('0' + n / 100'000'000'000'000);
  n %= 100'000'000'000'000;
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
  if (v == 0) {
    *out++ = '0';
    text.SetLength(1);
    return text;
  }

  ArithmeticModeScope mode;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const bool negative = (bits >> 63) != 0;
  const std::uint64_t magnitude_bits = bits & ~(std::uint64_t{1} << 63);

  int e = EstimateDecimalExponent(BinaryExponent(magnitude_bits));
  const std::uint64_t s =
      LeadingDigits(Extended::FromDouble(std::bit_cast<double>(magnitude_bits)), e);

  // Half up on the 18-digit string: only d16 decides, d17 and d18 never do.
  std::uint64_t rounded = s / 1000;
  if ((s / 100) % 10 >= 5) ++rounded;
  char digits[kSignificantDigits];
  int k;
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

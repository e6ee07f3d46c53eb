#include <bit>
#include <cstdint>
#include <limits>

#include "fpu_mode.h"
#include "number_text.h"

namespace umr {
namespace {

constexpr char kSpace = ' ';  // only 0x20 is skipped; tabs are no blanks here
// Exponent digits are consumed only while the exponent is below this bound,
// so it never exceeds 499 * 10 + 9.
constexpr int kExponentStop = 500;
// Any shift this far down gives zero; fraction counts beyond it need no exact
// bookkeeping (and so cannot overflow on huge texts).
constexpr std::int64_t kFractionCountCap = 1 << 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The mantissa accumulator A := round(round(A * 10) + digit), one digit at a
// time. While A stays below 2^64 both extended steps are exact (a 64-bit
// significand holds every integer below 2^64), so a uint64 gives the very
// same value; from the first step whose exact result reaches 2^64 on, A is
// kept in Extended and rounds exactly as the unit would.
class MantissaAccumulator {
 public:
  void Push(unsigned digit) {
    if (!rounded_) {
      std::uint64_t times_ten;
      if (!__builtin_mul_overflow(exact_, std::uint64_t{10}, &times_ten)) {
        std::uint64_t sum;
        if (!__builtin_add_overflow(times_ten, std::uint64_t{digit}, &sum)) {
          exact_ = sum;
          return;
        }
        // A * 10 is still exact; only the addition rounds.
        rounded_ = true;
        value_ = Extended::FromUint64(times_ten) + Extended::FromUint64(digit);
        return;
      }
      rounded_ = true;
      value_ = Extended::FromUint64(exact_);
    }
    value_ = value_ * kTen + Extended::FromUint64(digit);
  }

  Extended Value() const { return rounded_ ? value_ : Extended::FromUint64(exact_); }

 private:
  static constexpr Extended kTen = Extended::FromBits(0x4002, 0xA000000000000000);
  std::uint64_t exact_ = 0;
  bool rounded_ = false;
  Extended value_;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return p_ == end_; }
  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  void SkipSpaces() {
    while (p_ != end_ && *p_ == kSpace) ++p_;
  }
  // Reads digits into the accumulator; returns how many there were.
  std::int64_t ReadDigits(MantissaAccumulator& a) {
    const char* start = p_;
    while (p_ != end_ && IsDigit(*p_)) a.Push(static_cast<unsigned>(*p_++ - '0'));
    return p_ - start;
  }
  // The exponent digits, consumed only while the value is below the stop.
  int ReadExponentDigits() {
    int x = 0;
    while (x < kExponentStop && p_ != end_ && IsDigit(*p_)) x = x * 10 + (*p_++ - '0');
    return x;
  }

 private:
  const char* p_;
  const char* end_;
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  ArithmeticModeScope mode;
  const char separator = DecimalSeparator();
  Reader in(text);

  in.SkipSpaces();
  bool negative = false;
  if (in.Take('-')) {
    negative = true;
  } else {
    in.Take('+');
  }

  MantissaAccumulator a;
  const std::int64_t integer_digits = in.ReadDigits(a);
  std::int64_t fraction_digits = 0;
  const bool has_separator = in.Take(separator);
  if (has_separator) fraction_digits = in.ReadDigits(a);
  if (integer_digits == 0 && !has_separator) return std::nullopt;

  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    bool exponent_negative = false;
    if (in.Take('-')) {
      exponent_negative = true;
    } else {
      in.Take('+');
    }
    exponent = in.ReadExponentDigits();
    if (exponent_negative) exponent = -exponent;
  }

  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;

  // An overflow of the accumulator fails even when the scaling would then
  // bring every value down to zero.
  const Extended mantissa = a.Value();
  if (!mantissa.IsFinite()) return std::nullopt;

  if (fraction_digits > kFractionCountCap) fraction_digits = kFractionCountCap;
  const int p = exponent - static_cast<int>(fraction_digits);
  Extended value = ScaleByPowerOfTen(mantissa, p);
  if (negative) value = -value;
  if (!value.IsFinite()) return std::nullopt;

  // Rounding the extended value (not the exact decimal) to a double; from
  // 2^1024 - 2^970 on that gives an infinity, which is a failure.
  const double result = value.RoundToDouble();
  if (result - result != 0) return std::nullopt;
  return result;
}

}  // namespace umr

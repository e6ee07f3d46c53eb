// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for reading a text and for Rechne as the window runs it
// (RechneOrReport, on the engine's own characters).
//
// Input: the first byte picks the conversion code (its low four bits) and
// the decimal separator (its high four bits): 0-5 the full stop, 6-11 the
// comma, 12-15 the next input byte, which is then taken off the text (a digit
// there means the full stop, as no locale uses a digit). The rest is the text.
//
// Besides the sanitizers, it stops with a trap when Rechne breaks its
// contract:
//  - a failure calls the reporter exactly once, with exactly the message
//    quoting the text, and gives the empty text;
//  - a success never calls the reporter and gives 1 to 22 characters, each a
//    digit, '-', 'E' or the separator;
//  - Rechne succeeds only where ParseNumber does, and for the codes whose
//    result is never larger in magnitude than the value read (or only by
//    adding 273.16, far below a double's spacing there) also wherever
//    ParseNumber does;
//  - ParseNumber gives a finite value, and writing it back gives 1 to 22
//    characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conversion.h"
#include "front_end_bridge.h"
#include "number_text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// 1 = 0.0254 * a, 2 = a * 5 / 8, 5 = (a - 32) * 5 / 9, 6 and 7 = a +- 273.16,
// 9 = 0.806 * a, 10 = a / 1.5486, 13 = 0.000835 * a, 14 = a / 1.62: none of
// them can leave the double range.
bool CannotOverflow(umr::ConversionCode code) {
  constexpr unsigned kCodes =
      1u << 1 | 1u << 2 | 1u << 5 | 1u << 6 | 1u << 7 | 1u << 9 | 1u << 10 | 1u << 13 | 1u << 14;
  return ((kCodes >> code) & 1u) != 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t selector = data[0];
  const auto code = static_cast<umr::ConversionCode>(selector & 0x0F);
  const unsigned separator_choice = selector >> 4;
  std::size_t header = 1;
  char separator = '.';
  if (separator_choice >= 6 && separator_choice <= 11) {
    separator = ',';
  } else if (separator_choice >= 12) {
    if (size < 2) return 0;
    const char own = static_cast<char>(data[1]);
    if (!IsDigit(own)) separator = own;
    header = 2;
  }
  const std::string_view text(reinterpret_cast<const char*>(data) + header, size - header);
  umr::SetDecimalSeparator(separator);

  int calls = 0;
  std::string message;
  const umr::ErrorReporter report = [&](std::string_view m) {
    ++calls;
    message.assign(m);
  };
  const std::string result = umr::RechneOrReport(umr::Cp1252FrontEnd(), text, code, report);
  const std::optional<double> parsed = umr::ParseNumber(text);

  if (result.empty()) {
    Check(calls == 1);
    Check(message == "Wert \"" + std::string(text) + "\" kann nicht umgewandelt werden!");
    if (CannotOverflow(code)) Check(!parsed.has_value());
  } else {
    Check(calls == 0);
    const std::string_view written = result;
    Check(written.size() >= 1 && written.size() <= umr::NumberText::kCapacity);
    for (const char c : written) {
      Check(IsDigit(c) || c == '-' || c == 'E' || c == separator);
    }
    Check(parsed.has_value());
  }

  if (parsed) {
    const double value = *parsed;
    Check(value - value == 0);
    const umr::NumberText back = umr::FormatNumber(value);
    Check(back.View().size() >= 1 && back.View().size() <= umr::NumberText::kCapacity);
  }
  return 0;
}

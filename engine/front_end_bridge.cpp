// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_end_bridge.h"

#include <optional>

#include "cp1252.h"
#include "utf8.h"

namespace umr {
// Carries a front end's text into the engine's Windows-1252 and the result back into the front
// end's encoding. RechneText does the conversion and wraps a number or an error message in one
// outcome; RechneOrReport splits that outcome again, passing errors to a callback.
std::string Utf8FrontEnd::ToEngine(std::string_view text) const {
  return Cp1252FromUtf8(text);
}

std::string Utf8FrontEnd::FromEngine(std::string_view cp1252) const {
  return Utf8FromCp1252(cp1252);
}

RechneOutcome RechneText(const FrontEndText& front_end, std::string_view text,
                         ConversionCode code) {
  // ASCII bytes are the same in Windows-1252, so such text skips ToEngine.
  const std::optional<NumberText> result =
      IsAscii(text) ? TryRechne(text, code) : TryRechne(front_end.ToEngine(text), code);
  if (!result) return RechneOutcome::Failure(ConversionErrorMessage(front_end.Quoted(text)));
  // Digits, signs and 'E' are ASCII; only the separator may not be.
  if (IsAscii(result->View())) return RechneOutcome::Result(*result);
  return RechneOutcome::Result(front_end.FromEngine(result->View()));
}

std::string RechneOrReport(const FrontEndText& front_end, std::string_view text,
                           ConversionCode code, const ErrorReporter& report) {
  const RechneOutcome outcome = RechneText(front_end, text, code);
  if (!outcome.Converted()) {
    report(outcome.Text());
    // After a failure the caller gets an empty string, and the message has gone only to report.
    return std::string();
  }
  return std::string(outcome.Text());
}

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way from a front end to Rechne and back: the front end's text to
// Windows-1252, Rechne, and the result or the failure message back in the
// front end's characters. The window and umrechnen both convert through
// RechneText.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion.h"
#include "number_text.h"

namespace umr {

// How one front end's texts cross to the engine and back. ASCII must be
// itself on both sides (it is in UTF-8 and in every terminal character set
// the C library offers), so that RechneText can pass it on without a copy.
class FrontEndText {
 public:
  virtual ~FrontEndText() = default;

  // The Windows-1252 bytes of a front-end text, each character that set
  // lacks as 0x81, which never reads as part of a number.
  virtual std::string ToEngine(std::string_view text) const = 0;

  // An engine text made of table texts and numbers only.
  virtual std::string FromEngine(std::string_view cp1252) const = 0;

  // The front-end text as the failure message quotes it.
  virtual std::string Quoted(std::string_view text) const = 0;
};

// UTF-8 on the front end's side; the message quotes the text unchanged.
class Utf8FrontEnd final : public FrontEndText {
 public:
  std::string ToEngine(std::string_view text) const override;
  std::string FromEngine(std::string_view cp1252) const override;
  std::string Quoted(std::string_view text) const override { return std::string(text); }
};

// The engine's own characters: Windows-1252 text crosses unchanged. For
// callers that hold the engine's bytes (the fuzzer, the engine's tests).
class Cp1252FrontEnd final : public FrontEndText {
 public:
  std::string ToEngine(std::string_view text) const override { return std::string(text); }
  std::string FromEngine(std::string_view cp1252) const override { return std::string(cp1252); }
  std::string Quoted(std::string_view text) const override { return std::string(text); }
};

// What one conversion gives a front end: the result or the failure message,
// in the front end's characters.
class RechneOutcome {
 public:
  static RechneOutcome Result(const NumberText& number) { return RechneOutcome(true, number, {}); }
  static RechneOutcome Result(std::string text) { return RechneOutcome(true, {}, std::move(text)); }
  static RechneOutcome Failure(std::string message) {
    return RechneOutcome(false, {}, std::move(message));
  }

  bool Converted() const { return converted_; }
  // The result when Converted(), else the message (without a line end).
  std::string_view Text() const { return text_.empty() ? number_.View() : std::string_view(text_); }

 private:
  RechneOutcome(bool converted, const NumberText& number, std::string text)
      : converted_(converted), number_(number), text_(std::move(text)) {}

  bool converted_;
  NumberText number_;  // a result in ASCII, held without allocating
  std::string text_;   // any other result, or the message; never empty
};

// Converts `text` with the code's formula. The failure message is
// ConversionErrorMessage of front_end.Quoted(text). A text or result in
// ASCII crosses as it is, without a copy, however long it is; any other text
// takes one copy of at most its own size.
RechneOutcome RechneText(const FrontEndText& front_end, std::string_view text, ConversionCode code);

// Receives the failure message and returns once the user has acknowledged it.
using ErrorReporter = std::function<void(std::string_view message)>;

// RechneText for a window, whose error box is modal: the text for the target
// field, which is the result, or on a failure the empty text, returned only
// after report has had the message (exactly once) and returned. The
// arithmetic mode's scope has ended before report runs: the reporter is the
// caller's code (a modal box runs a nested event loop, with toolkit and
// library code computing in floating point) and must run in the caller's own
// x87 mode.
std::string RechneOrReport(const FrontEndText& front_end, std::string_view text,
                           ConversionCode code, const ErrorReporter& report);

}  // namespace umr

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A batch line's value too long to hold, read as it streams in: its
// characters go to the engine's NumberStream as they come, and only its
// first bytes are kept, for the message that quotes them. Memory stays
// bounded whatever its length; the outcome is RechneText's for the whole
// text.
#pragma once

#include <string>
#include <string_view>

#include "conversion.h"
#include "front_end_bridge.h"
#include "number_stream.h"
#include "terminal_text.h"

namespace umrechnen {

class StreamedValue {
 public:
  explicit StreamedValue(const TerminalText& terminal) : terminal_(terminal) {}

  // The next bytes of the value, as the terminal gave them.
  void Feed(std::string_view piece);

  // What RechneText gives for the whole value with `code`.
  umr::RechneOutcome Finish(umr::ConversionCode code);

 private:
  const TerminalText& terminal_;
  umr::NumberStream number_;
  std::string head_;   // the first bytes, as many as a message quotes
  std::string carry_;  // a character cut off at the end of the last piece
};

}  // namespace umrechnen

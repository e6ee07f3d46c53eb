// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber over a text that arrives in pieces: the same steps and the
// same bits, in memory that does not grow with the text, so that a line of
// any length can be read as it streams in.
#pragma once

#include <optional>
#include <string_view>

#include "number_scanner.h"

namespace umr {

class NumberStream {
 public:
  // Reads with the current decimal separator.
  NumberStream();

  // The next piece of the text (Windows-1252 bytes).
  void Feed(std::string_view piece);

  // Whether the text so far can no longer be a number, whatever follows:
  // the rest need not be fed.
  bool Failed() const { return scanner_.Failed(); }

  // What ParseNumber gives for the whole text fed.
  std::optional<double> Finish() const;

 private:
  NumberScanner scanner_;
};

}  // namespace umr

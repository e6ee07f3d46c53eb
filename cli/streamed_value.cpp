// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "streamed_value.h"

#include <optional>

#include "utf8.h"
#include "visible_text.h"

namespace umrechnen {
void StreamedValue::Feed(std::string_view piece) {
  // One byte more than VisibleText looks at, so that it adds its "…".
  constexpr std::size_t kHead = kVisibleTextBytes + 1;
  if (head_.size() < kHead) head_.append(piece.substr(0, kHead - head_.size()));
  if (number_.Failed()) return;  // nothing more to read
  // ASCII is itself in every terminal set and in the engine's.
  if (carry_.empty() && umr::IsAscii(piece)) {
    number_.Feed(piece);
    return;
  }
  const std::string pending = carry_ + std::string(piece);
  std::size_t converted = 0;
  number_.Feed(terminal_.ToEnginePiece(pending, converted));
  carry_ = pending.substr(converted);
}

umr::RechneOutcome StreamedValue::Finish(umr::ConversionCode code) {
  if (!carry_.empty() && !number_.Failed()) number_.Feed(terminal_.ToEngine(carry_));
  carry_.clear();
  const std::optional<double> value = number_.Finish();
  const std::optional<umr::NumberText> result =
      value ? umr::TryRechneValue(*value, code) : std::nullopt;
  if (!result)
    return umr::RechneOutcome::Failure(umr::ConversionErrorMessage(terminal_.Quoted(head_)));
  // Digits, signs and 'E' are ASCII; only the separator may not be.
  if (umr::IsAscii(result->View())) return umr::RechneOutcome::Result(*result);
  return umr::RechneOutcome::Result(terminal_.FromEngine(result->View()));
}

}  // namespace umrechnen

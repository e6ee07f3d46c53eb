// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing_limit.h"

#include <algorithm>

#include "user_characters.h"

namespace umr::ui {

TypingLimit::TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

int TypingLimit::CeilingFor(QStringView kept) const {
  return std::max(limit_, UserCharacterCount(kept));
}

// QLineEdit undoes a change that is Invalid to the state before it, so the
// refusal keeps the caret and the undo history.
QValidator::State TypingLimit::validate(QString& input, int&) const {
  if (ceiling_ == kUnchecked) return Acceptable;
  return UserCharacterCount(input) <= ceiling_ ? Acceptable : Invalid;
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing_limit.h"

#include <algorithm>

#include "user_characters.h"

namespace umr::ui {

TypingLimit::TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

void TypingLimit::Written(QStringView text) {
  written_ = UserCharacterCount(text);
}

int TypingLimit::Ceiling() const {
  return std::max(limit_, written_);
}

bool TypingLimit::Fits(QStringView text) const {
  return UserCharacterCount(text) <= Ceiling();
}

// QLineEdit undoes a change that is Invalid to the state before it, so the
// refusal keeps the caret, the selection and the undo history (pinned by
// ui.qt_behaviour_relied_on).
QValidator::State TypingLimit::validate(QString& input, int&) const {
  if (!checking_) return Acceptable;
  if (Fits(input)) return Acceptable;
  refused_ = true;
  return Invalid;
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TypingLimit: what the user types, pastes, drops or composes into a field
// may not leave its text longer than the limit, counted in characters as
// the user sees them; where the text that the change keeps (the text
// without its selection) is longer already (written by the program), it
// may not grow past that. A change that would is refused whole: the field
// keeps its text, caret and undo history. The field opens the check around
// the user's insertions only; the program's writing, undo and redo pass.
#pragma once

#include <QStringView>
#include <QValidator>

namespace umr::ui {

class TypingLimit : public QValidator {
  Q_OBJECT

 public:
  TypingLimit(int limit, QObject* parent);

  void SetLimit(int limit) { limit_ = limit; }

  // How many user characters a change that keeps the text kept may leave.
  int CeilingFor(QStringView kept) const;

  // Checks every change from now until Close against CeilingFor(kept).
  void Open(QStringView kept) { ceiling_ = CeilingFor(kept); }
  void Close() { ceiling_ = kUnchecked; }

  State validate(QString& input, int& position) const override;

 private:
  static constexpr int kUnchecked = -1;
  int limit_;
  int ceiling_ = kUnchecked;
};

}  // namespace umr::ui

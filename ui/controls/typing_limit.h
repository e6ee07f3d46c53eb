// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TypingLimit: a field's own limit is its typing limit or the length of the
// text the program last wrote into it, whichever is more, counted in
// characters as the user sees them. What the user types, pastes, drops or
// composes may not leave the text longer than that; a change that would is
// refused whole. The field checks its user's insertions before it makes
// them (a change QLineEdit refuses has already dropped its redo history),
// and opens this check around them as well, as the last guard; the
// program's writing, undo and redo pass.
#pragma once

#include <QStringView>
#include <QValidator>

namespace umr::ui {

class TypingLimit : public QValidator {
  Q_OBJECT

 public:
  TypingLimit(int limit, QObject* parent);

  void SetLimit(int limit) { limit_ = limit; }
  // The program has written text into the field.
  void Written(QStringView text);

  // The most user characters the field's text may hold after a user's change.
  int Ceiling() const;
  bool Fits(QStringView text) const;

  // Checks every change from now until Close, which tells whether one was
  // refused.
  void Open() {
    checking_ = true;
    refused_ = false;
  }
  bool Close() {
    checking_ = false;
    return refused_;
  }

  State validate(QString& input, int& position) const override;

 private:
  int limit_;
  int written_ = 0;
  bool checking_ = false;
  mutable bool refused_ = false;
};

}  // namespace umr::ui

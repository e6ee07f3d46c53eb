// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two message boxes: a dialog of our own, laid out afresh from
// the box font for every text, centred on the screen and shown modally.
// ShowMessageBox returns only after the user has closed the box.
#pragma once

#include <QString>

namespace umr::ui {

enum class MessageBoxKind { Error, Information };

void ShowMessageBox(MessageBoxKind kind, const QString& text);

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's edge to the engine's table texts: the engine's texts are
// Windows-1252 bytes, the toolkit's are Unicode. A conversion crosses
// through the engine's RechneOrReport (front_end_bridge.h) instead.
#pragma once

#include <QString>
#include <string_view>

#include "cp1252.h"

namespace umr::ui {

inline QString FromEngine(std::string_view cp1252) {
  return QString::fromStdString(Utf8FromCp1252(cp1252));
}

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing finished texts to a stream without formatting.
#pragma once

#include <cstdio>
#include <string_view>

namespace umrechnen {

inline void Print(std::FILE* file, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing finished texts to a stream without formatting, and why writing
// standard output failed.
#pragma once

#include <cstdio>
#include <string_view>

namespace umrechnen {

// Writes `text` to `file`. False when the write failed, or the stream had
// failed before.
bool Print(std::FILE* file, std::string_view text);

// Hands what `file` holds to its device. False as Print.
bool Flushed(std::FILE* file);

// The errno of the first Print or Flushed of stdout that failed, 0 when
// none did. stdio's error indicator says only that a write failed, and the
// calls after it change errno (even those that succeed may), so it is taken
// at the failure.
int StdoutWriteError();

}  // namespace umrechnen

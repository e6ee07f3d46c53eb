// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print.h"

#include <cerrno>

namespace umrechnen {
namespace {

int stdout_error = 0;

// Called right after the failed call, while errno still tells why.
bool Failed(std::FILE* file) {
  if (file == stdout && stdout_error == 0) stdout_error = errno;
  return false;
}

}  // namespace

bool Print(std::FILE* file, std::string_view text) {
  // A failed flush inside fwrite may still count every byte as taken.
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::ferror(file))
    return Failed(file);
  return true;
}

bool Flushed(std::FILE* file) {
  if (std::fflush(file) != 0 || std::ferror(file)) return Failed(file);
  return true;
}

int StdoutWriteError() {
  return stdout_error;
}

}  // namespace umrechnen

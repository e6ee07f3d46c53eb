// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_reader.h"

#include <new>

namespace umrechnen {
namespace {

// 1 MiB: few reads for many short lines, and the most a line takes here
// however long it is (a longer one goes out in pieces).
constexpr std::size_t kBlock = std::size_t{1} << 20;

char* Allocate(std::size_t size) {
  char* p = static_cast<char*>(std::malloc(size));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), capacity_(kBlock), data_(Allocate(capacity_)) {}

}  // namespace umrechnen

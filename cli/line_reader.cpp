// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_reader.h"

#include <new>

namespace umrechnen {
namespace {

// 1 MiB: few reads for many short lines. Large blocks are mapped, and grow
// in place by remapping where the C library can, so a line of N bytes takes
// at most about 1.5 N here.
constexpr std::size_t kFirstBlock = std::size_t{1} << 20;

char* Allocate(std::size_t size) {
  char* p = static_cast<char*>(std::malloc(size));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), capacity_(kFirstBlock), data_(Allocate(capacity_)) {}

char* LineReader::Grow() {
  const std::size_t bigger = capacity_ + capacity_ / 2;
  char* p = static_cast<char*>(std::realloc(data_.get(), bigger));
  if (p == nullptr) throw std::bad_alloc();
  data_.release();
  data_.reset(p);
  capacity_ = bigger;
  return p;
}

}  // namespace umrechnen

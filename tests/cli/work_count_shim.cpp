// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into umrechnen by the work tests (LD_PRELOAD): counts the bytes
// the program searches with memchr, moves with memmove and fills with
// memset, and the character-set converters it opens and closes, and writes
// the totals at exit to the file named by UMR_WORK_COUNTS, one "name number"
// a line. With UMR_READ_PIECE=N each read of standard input returns at most
// N bytes, as a slow pipe or a terminal would.
//
// Only the program's own calls pass through here; the C library's calls to
// itself do not, so the counts are the program's work.
#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::uint64_t memchr_bytes = 0;
std::uint64_t memmove_bytes = 0;
std::uint64_t memset_bytes = 0;
std::uint64_t converters_opened = 0;
std::uint64_t converters_closed = 0;
std::uint64_t invalid_closes = 0;  // iconv_close of (iconv_t)-1, which names no converter

// The next definition after this one, looked up at the first call: the
// loader may call into here before any constructor of this library runs.
template <typename Function>
Function Next(Function& cached, const char* name) {
  if (cached == nullptr) cached = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
  return cached;
}

__attribute__((destructor)) void WriteCounts() {
  const char* path = std::getenv("UMR_WORK_COUNTS");
  if (path == nullptr) return;
  char text[512];
  const int length = std::snprintf(text, sizeof text,
                                   "memchr %llu\nmemmove %llu\nmemset %llu\niconv_open "
                                   "%llu\niconv_close %llu\ninvalid_iconv_close %llu\n",
                                   static_cast<unsigned long long>(memchr_bytes),
                                   static_cast<unsigned long long>(memmove_bytes),
                                   static_cast<unsigned long long>(memset_bytes),
                                   static_cast<unsigned long long>(converters_opened),
                                   static_cast<unsigned long long>(converters_closed),
                                   static_cast<unsigned long long>(invalid_closes));
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (length > 0 && write(fd, text, static_cast<std::size_t>(length)) != length) unlink(path);
  close(fd);
}

}  // namespace

extern "C" {

// The bytes searched, up to the one found: a search for the next line end
// in a block of many lines looks at one line, not the block.
void* memchr(const void* s, int c, std::size_t n) {
  static void* (*next)(const void*, int, std::size_t) = nullptr;
  void* found = Next(next, "memchr")(s, c, n);
  memchr_bytes += found == nullptr ? n
                                   : static_cast<std::size_t>(static_cast<const char*>(found) -
                                                              static_cast<const char*>(s)) +
                                         1;
  return found;
}

void* memmove(void* to, const void* from, std::size_t n) {
  static void* (*next)(void*, const void*, std::size_t) = nullptr;
  memmove_bytes += n;
  return Next(next, "memmove")(to, from, n);
}

void* memset(void* to, int c, std::size_t n) {
  static void* (*next)(void*, int, std::size_t) = nullptr;
  memset_bytes += n;
  return Next(next, "memset")(to, c, n);
}

ssize_t read(int fd, void* buffer, std::size_t n) {
  static ssize_t (*next)(int, void*, std::size_t) = nullptr;
  static const std::size_t piece = [] {
    const char* given = std::getenv("UMR_READ_PIECE");
    return given == nullptr ? std::size_t{0}
                            : static_cast<std::size_t>(std::strtoul(given, nullptr, 10));
  }();
  if (fd == STDIN_FILENO && piece > 0 && n > piece) n = piece;
  return Next(next, "read")(fd, buffer, n);
}

iconv_t iconv_open(const char* to, const char* from) {
  static iconv_t (*next)(const char*, const char*) = nullptr;
  const iconv_t converter = Next(next, "iconv_open")(to, from);
  if (converter != reinterpret_cast<iconv_t>(-1)) ++converters_opened;
  return converter;
}

int iconv_close(iconv_t converter) {
  static int (*next)(iconv_t) = nullptr;
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ++invalid_closes;
  } else {
    ++converters_closed;
  }
  return Next(next, "iconv_close")(converter);
}

}  // extern "C"

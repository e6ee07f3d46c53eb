// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into umrechnen (LD_PRELOAD) for the read and write errors no
// device here gives on demand. With UMR_WRITE_ERRNO=N every write to
// standard output fails with errno N; with UMR_READ_ERRNO=N every read of
// standard input does.
//
// The C library's own calls to write() cannot be intercepted, so standard
// output becomes a stream of its own (fopencookie) on a device that fails:
// the program's stdio meets the failure as it would a real one.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The errno the environment variable `name` asks for, 0 for none.
int ChosenErrno(const char* name) {
  const char* given = std::getenv(name);
  return given == nullptr ? 0 : static_cast<int>(std::strtol(given, nullptr, 10));
}

int write_errno = 0;

ssize_t FailingWrite(void*, const char*, std::size_t) {
  errno = write_errno;
  return -1;
}

__attribute__((constructor)) void FailStandardOutput() {
  write_errno = ChosenErrno("UMR_WRITE_ERRNO");
  if (write_errno == 0) return;
  const cookie_io_functions_t device = {nullptr, FailingWrite, nullptr, nullptr};
  if (std::FILE* failing = fopencookie(nullptr, "w", device)) stdout = failing;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, std::size_t n) {
  static ssize_t (*next)(int, void*, std::size_t) = nullptr;
  static const int read_errno = ChosenErrno("UMR_READ_ERRNO");
  if (fd == STDIN_FILENO && read_errno != 0) {
    errno = read_errno;
    return -1;
  }
  if (next == nullptr)
    next = reinterpret_cast<ssize_t (*)(int, void*, std::size_t)>(dlsym(RTLD_NEXT, "read"));
  return next(fd, buffer, n);
}

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of `umrechnen --batch` against the length of one line: runs
// UMRECHNEN --batch on a line "4<TAB>" followed by LENGTH bytes, generated
// as they are written (digits: zeros and a last "1", a number; nul: "1"
// and NUL bytes, no number), then a line "4<TAB>100". Prints one line per
// run: the kind, the length in MiB, the peak resident memory in KiB (the
// child's ru_maxrss) and the output's first line.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Runs one line through the program; false when it could not be run.
bool Measure(const char* umrechnen, const char* kind, unsigned long long mib) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execl(umrechnen, umrechnen, "--batch", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const bool digits = std::strcmp(kind, "digits") == 0;
  std::string chunk(1 << 20, digits ? '0' : '\0');
  bool ok = WriteAll(in[1], digits ? "4\t" : "4\t1", digits ? 2 : 3);
  for (unsigned long long i = 0; ok && i < mib; ++i)
    ok = WriteAll(in[1], chunk.data(), chunk.size());
  ok = ok && WriteAll(in[1], digits ? "1\n4\t100\n" : "\n4\t100\n", digits ? 8 : 7);
  close(in[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !ok) return false;
  std::printf("%s %llu %ld %s\n", kind, mib, usage.ru_maxrss,
              output.substr(0, std::min<std::size_t>(output.find('\n'), 40)).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_long_line_memory UMRECHNEN\n", stderr);
    return 2;
  }
  for (const char* kind : {"digits", "nul"}) {
    for (const unsigned long long mib : {1ull, 16ull, 256ull, 1024ull}) {
      if (!Measure(argv[1], kind, mib)) {
        std::perror("bench_long_line_memory");
        return 1;
      }
    }
  }
  return 0;
}

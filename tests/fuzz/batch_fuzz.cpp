// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for umrechnen --batch.
//
// Input: the first byte is the decimal separator in Windows-1252 (inputs
// whose separator --separator refuses are skipped), the low two bits of the
// second the terminal's character set (UTF-8, ISO-8859-1, EUC-JP, GB18030);
// the rest is standard input.
//
// Besides the sanitizers, it stops with a trap when the batch mode breaks
// its contract:
//  - exactly one output line for each input line (LF or CR LF, a last line
//    without line end, a byte-order mark at the start skipped);
//  - an output line is empty or a number: digits, '-', 'E' and the separator
//    (checked on UTF-8 terminals, where the separator's bytes are known);
//  - each empty output line has one message line on standard error, and
//    the messages hold no control byte but their line ends;
//  - the exit status is 0 exactly when there is no message.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "batch.h"
#include "cp1252.h"
#include "number_text.h"
#include "separator_rule.h"
#include "terminal_text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// What a stream wrote to memory.
class Capture {
 public:
  Capture() : file_(open_memstream(&data_, &size_)) { Check(file_ != nullptr); }
  ~Capture() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::FILE* file() const { return file_; }
  std::string Text() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

std::size_t InputLines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::size_t lines = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '\n') {
      ++lines;
      start = i + 1;
    }
  }
  return lines + (start < input.size() ? 1 : 0);
}

const umrechnen::TerminalText& Terminal(unsigned choice) {
  static const umrechnen::TerminalText kTerminals[] = {
      umrechnen::TerminalText("UTF-8"), umrechnen::TerminalText("ISO-8859-1"),
      umrechnen::TerminalText("EUC-JP"), umrechnen::TerminalText("GB18030")};
  return kTerminals[choice & 3];
}

bool IsNumber(std::string_view line, std::string_view separator) {
  while (!line.empty()) {
    if (line.starts_with(separator)) {
      line.remove_prefix(separator.size());
      continue;
    }
    const char c = line.front();
    if (!((c >= '0' && c <= '9') || c == '-' || c == 'E')) return false;
    line.remove_prefix(1);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char separator = static_cast<char>(data[0]);
  if (umrechnen::CheckSeparator(separator) != umrechnen::SeparatorProblem::kNone) return 0;
  umr::SetDecimalSeparator(separator);
  const unsigned charset = data[1] & 3;
  const umrechnen::TerminalText& terminal = Terminal(charset);
  const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);

  const int fd = memfd_create("batch_fuzz", MFD_CLOEXEC);
  Check(fd >= 0);
  Check(write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size()));
  Check(lseek(fd, 0, SEEK_SET) == 0);
  Capture output;
  Capture errors;
  const int status = umrechnen::RunBatch(fd, output.file(), errors.file(), terminal);
  close(fd);
  const std::string out = output.Text();
  const std::string err = errors.Text();

  std::size_t out_lines = 0;
  std::size_t empty_lines = 0;
  std::size_t start = 0;
  const std::string separator_text =
      charset == 0 ? umr::Utf8FromCp1252(std::string(1, separator)) : "";
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '\n') continue;
    const std::string_view line(out.data() + start, i - start);
    ++out_lines;
    if (line.empty()) ++empty_lines;
    if (charset == 0) Check(IsNumber(line, separator_text));
    start = i + 1;
  }
  Check(start == out.size());  // every output line ends
  Check(out_lines == InputLines(input));

  std::size_t messages = 0;
  for (const char c : err) {
    if (c == '\n') ++messages;
    Check(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    Check(c != '\x7F');
  }
  Check(err.empty() || err.back() == '\n');
  Check(messages == empty_lines);
  Check((status == 0) == err.empty());
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "conversion.h"
#include "exit_status.h"

namespace umrechnen {
namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
constexpr std::size_t kOutputCapacity = std::size_t{1} << 20;

// Collects text and hands it to its stream in large pieces.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* file)
      : file_(file), data_(std::make_unique_for_overwrite<char[]>(kOutputCapacity)) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Append(std::string_view text) {
    if (text.size() > kOutputCapacity - used_) {
      Flush();
      if (text.size() > kOutputCapacity) {
        Write(text);
        return;
      }
    }
    std::memcpy(data_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }

  void Append(char c) {
    if (used_ == kOutputCapacity) Flush();
    data_[used_++] = c;
  }

  // Everything so far leaves the process.
  void Flush() {
    Write({data_.get(), used_});
    used_ = 0;
    if (std::fflush(file_) != 0) failed_ = true;
  }

  bool Failed() const { return failed_; }

 private:
  void Write(std::string_view text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
      failed_ = true;
    }
  }

  std::FILE* file_;
  std::unique_ptr<char[]> data_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

// CODE: one or two decimal digits, 0 to 15.
bool ReadCode(std::string_view field, umr::ConversionCode& code) {
  unsigned value = 0;
  if (field.empty() || field.size() > 2) return false;
  for (const char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value >= umr::kConversionCodeCount) return false;
  code = static_cast<umr::ConversionCode>(value);
  return true;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

class BatchRun {
 public:
  BatchRun(std::FILE* output, std::FILE* errors, const TerminalText& terminal)
      : output_(output),
        errors_(errors),
        terminal_(terminal),
        report_([this](std::string_view message) { ReportEngineMessage(message); }) {}

  // One line, without its line end.
  void Line(std::string_view line) {
    ++line_number_;
    const std::size_t tab = line.find('\t');
    umr::ConversionCode code;
    if (tab == std::string_view::npos || !ReadCode(line.substr(0, tab), code)) {
      ReportMalformedLine();
      output_.Append('\n');
      return;
    }
    const std::string_view text = line.substr(tab + 1);
    umr::NumberText result;
    if (IsAscii(text)) {
      origin_ = nullptr;
      result = umr::Rechne(text, code, report_);
    } else {
      const umr::Cp1252Text engine_text = terminal_.ToEngine(text);
      origin_ = &engine_text;
      result = umr::Rechne(engine_text.Bytes(), code, report_);
      origin_ = nullptr;
    }
    // Digits, signs and 'E' are ASCII; only a separator may not be.
    if (IsAscii(result.View())) {
      output_.Append(result.View());
    } else {
      output_.Append(terminal_.FromEngine(result.View()));
    }
    output_.Append('\n');
  }

  // Before input may block, so that interactive use sees each answer.
  void Flush() {
    output_.Flush();
    errors_.Flush();
  }

  bool Failed() const { return failed_; }
  bool OutputFailed() const { return output_.Failed(); }

 private:
  void ReportEngineMessage(std::string_view message) {
    failed_ = true;
    // An ASCII text gives an ASCII message, which every terminal reads alike.
    if (origin_ == nullptr) {
      errors_.Append(message);
    } else {
      errors_.Append(terminal_.FromEngine(*origin_, message));
    }
    errors_.Append('\n');
  }

  void ReportMalformedLine() {
    failed_ = true;
    char number[24];
    const auto written = std::to_chars(number, number + sizeof number, line_number_);
    errors_.Append("umrechnen: Zeile ");
    errors_.Append(std::string_view(number, static_cast<std::size_t>(written.ptr - number)));
    errors_.Append(": erwartet CODE<Tab>TEXT mit CODE 0 bis 15\n");
  }

  OutputBuffer output_;
  OutputBuffer errors_;
  const TerminalText& terminal_;
  const umr::ErrorReporter report_;
  const umr::Cp1252Text* origin_ = nullptr;  // the current line's text, when it was converted
  std::uint64_t line_number_ = 0;
  bool failed_ = false;
};

// Input in large blocks; a line that does not fit grows the block.
class LineReader {
 public:
  explicit LineReader(int fd)
      : fd_(fd), capacity_(kReadBlock), data_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

  // Calls line(text) for each complete line in the buffer, then before_read()
  // before it reads more. At the end of input a last line without line end
  // goes to line() too. Returns false on a read error (errno tells).
  template <typename OnLine, typename BeforeRead>
  bool ForEachLine(OnLine line, BeforeRead before_read) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (;;) {
      while (const void* found = std::memchr(data_.get() + begin, '\n', end - begin)) {
        const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - data_.get());
        line(std::string_view(data_.get() + begin, newline - begin));
        begin = newline + 1;
      }
      std::memmove(data_.get(), data_.get() + begin, end - begin);
      end -= begin;
      begin = 0;
      if (end == capacity_) Grow();
      before_read();
      const ssize_t got = read(fd_, data_.get() + end, capacity_ - end);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) {
        if (end > 0) line(std::string_view(data_.get(), end));
        return true;
      }
      end += static_cast<std::size_t>(got);
    }
  }

 private:
  void Grow() {
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
    std::memcpy(bigger.get(), data_.get(), capacity_);
    data_ = std::move(bigger);
    capacity_ *= 2;
  }

  int fd_;
  std::size_t capacity_;
  std::unique_ptr<char[]> data_;
};

}  // namespace

int RunBatch(int input, std::FILE* output, std::FILE* errors, const TerminalText& terminal) {
  BatchRun run(output, errors, terminal);
  LineReader reader(input);
  const bool read_all = reader.ForEachLine([&run](std::string_view line) { run.Line(line); },
                                           [&run] { run.Flush(); });
  const int read_error = errno;
  run.Flush();
  if (!read_all) {
    std::fprintf(errors, "umrechnen: Lesefehler: %s\n", std::strerror(read_error));
    return kExitFailed;
  }
  if (run.OutputFailed()) {
    std::fputs("umrechnen: Schreibfehler\n", errors);
    return kExitFailed;
  }
  return run.Failed() ? kExitFailed : kExitConverted;
}

}  // namespace umrechnen

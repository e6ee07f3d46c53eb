// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <string>
#include <string_view>

#include "conversion.h"
#include "front_end_bridge.h"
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

  // Everything so far leaves the process. A failure stays in the stream's
  // error indicator, for the caller to report once.
  void Flush() {
    Write({data_.get(), used_});
    used_ = 0;
    std::fflush(file_);
  }

 private:
  void Write(std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file_);
  }

  std::FILE* file_;
  std::unique_ptr<char[]> data_;
  std::size_t used_ = 0;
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

class BatchRun {
 public:
  BatchRun(std::FILE* output, std::FILE* errors, const TerminalText& terminal)
      : output_(output), errors_(errors), terminal_(terminal) {}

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
    // An ASCII text crosses without a copy, whatever its length.
    const umr::RechneOutcome outcome = umr::RechneText(terminal_, line.substr(tab + 1), code);
    if (!outcome.Converted()) {
      failed_ = true;
      errors_.Append(outcome.Text());
      errors_.Append('\n');
    } else {
      output_.Append(outcome.Text());
    }
    output_.Append('\n');
  }

  // Before input may block, so that interactive use sees each answer.
  void Flush() {
    output_.Flush();
    errors_.Flush();
  }

  bool Failed() const { return failed_; }

 private:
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
  std::uint64_t line_number_ = 0;
  bool failed_ = false;
};

// A UTF-8 byte-order mark, which Windows programs put before a text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Input in large blocks; a line that does not fit grows the block by half,
// in place where the C library can (large blocks are mapped, and grow by
// remapping), so a line of N bytes takes at most about 1.5 N here.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd), capacity_(kReadBlock), data_(Allocate(capacity_)) {}

  // Calls line(text) for each complete line in the buffer, then before_read()
  // before it reads more. A line's end is LF, or CR LF (Windows); a
  // byte-order mark at the very start is skipped. At the end of input a last
  // line without line end goes to line() too. Returns false on a read error
  // (errno tells).
  template <typename OnLine, typename BeforeRead>
  bool ForEachLine(OnLine line, BeforeRead before_read) {
    char* data = data_.get();
    std::size_t begin = 0;
    std::size_t end = 0;
    bool at_start = true;  // undecided whether a byte-order mark comes
    for (;;) {
      if (at_start && (end >= kByteOrderMark.size() || std::memchr(data, '\n', end) != nullptr)) {
        if (std::string_view(data, end).starts_with(kByteOrderMark)) begin = kByteOrderMark.size();
        at_start = false;
      }
      while (const void* found = at_start ? nullptr : std::memchr(data + begin, '\n', end - begin)) {
        const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        std::size_t stop = newline;
        if (stop > begin && data[stop - 1] == '\r') --stop;
        line(std::string_view(data + begin, stop - begin));
        begin = newline + 1;
      }
      std::memmove(data, data + begin, end - begin);
      end -= begin;
      begin = 0;
      if (end == capacity_) data = Grow();
      before_read();
      const ssize_t got = read(fd_, data + end, capacity_ - end);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) {
        if (end > 0) line(std::string_view(data, end));
        return true;
      }
      end += static_cast<std::size_t>(got);
    }
  }

 private:
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  using Block = std::unique_ptr<char, Free>;

  static Block Allocate(std::size_t size) {
    char* p = static_cast<char*>(std::malloc(size));
    if (p == nullptr) throw std::bad_alloc();
    return Block(p);
  }

  char* Grow() {
    const std::size_t bigger = capacity_ + capacity_ / 2;
    char* p = static_cast<char*>(std::realloc(data_.get(), bigger));
    if (p == nullptr) throw std::bad_alloc();
    data_.release();
    data_.reset(p);
    capacity_ = bigger;
    return p;
  }

  int fd_;
  std::size_t capacity_;
  Block data_;
};

// The read error in the program's own words.
const char* ReadErrorText(int error) {
  switch (error) {
    case EISDIR: return "die Eingabe ist ein Verzeichnis";
    case EBADF: return "keine Eingabe geöffnet";
    case EIO: return "Ein-/Ausgabefehler";
    default: return "die Eingabe kann nicht gelesen werden";
  }
}

}  // namespace

int RunBatch(int input, std::FILE* output, std::FILE* errors, const TerminalText& terminal) {
  BatchRun run(output, errors, terminal);
  LineReader reader(input);
  const bool read_all = reader.ForEachLine([&run](std::string_view line) { run.Line(line); },
                                           [&run] { run.Flush(); });
  const int read_error = errno;
  run.Flush();
  if (!read_all) {
    const std::string message = std::string("umrechnen: Lesefehler: ") + ReadErrorText(read_error) + "\n";
    std::fputs(terminal.FromUtf8(message).c_str(), errors);
    return kExitFailed;
  }
  // A write error is the caller's to report, once, with every other output.
  return run.Failed() ? kExitFailed : kExitConverted;
}

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "conversion.h"
#include "exit_status.h"
#include "front_end_bridge.h"
#include "io_error_reason.h"
#include "line_reader.h"
#include "print.h"
#include "streamed_value.h"

namespace umrechnen {
namespace {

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
      // The copy below stays inside the buffer by this test alone, whatever
      // the flush did.
      if (text.size() > kOutputCapacity - used_) {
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

  // Everything so far leaves the process, and the buffer is empty, even
  // when that fails. A failure stays in the stream's error indicator, for
  // the caller to report once, and in Failed().
  void Flush() {
    Write({data_.get(), used_});
    used_ = 0;
    if (!Flushed(file_)) failed_ = true;
  }

  // Whether a write or flush failed: a full disk, or (with SIGPIPE ignored)
  // a reader that is gone.
  bool Failed() const { return failed_; }

 private:
  void Write(std::string_view text) {
    if (!text.empty() && !Print(file_, text)) failed_ = true;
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

class BatchRun {
 public:
  BatchRun(std::FILE* output, std::FILE* errors, const TerminalText& terminal,
           std::optional<umr::ConversionCode> pair_code)
      : output_(output), errors_(errors), terminal_(terminal), pair_code_(pair_code) {}

  // One line, without its line end. Returns false once the output has
  // failed.
  bool Line(std::string_view line) {
    ++line_number_;
    umr::ConversionCode code;
    std::string_view text = line;
    if (!TakeCode(text, code)) return Malformed();
    // An ASCII text crosses without a copy, whatever its length.
    return Answer(umr::RechneText(terminal_, text, code));
  }

  // A line too long for the reader's block, in pieces: its value streams
  // into the engine and is never held whole. The same answers as Line.
  bool Piece(std::string_view piece, bool last) {
    if (!long_value_ && !long_malformed_) {  // the line's first piece
      ++line_number_;
      if (TakeCode(piece, long_code_)) {
        long_value_.emplace(terminal_);
      } else {
        long_malformed_ = true;
      }
    }
    if (long_value_) long_value_->Feed(piece);
    if (!last) return !output_.Failed();
    const bool malformed = long_malformed_;
    long_malformed_ = false;
    if (malformed) return Malformed();
    const umr::RechneOutcome outcome = long_value_->Finish(long_code_);
    long_value_.reset();
    return Answer(outcome);
  }

  // Before input may block, so that interactive use sees each answer.
  // Returns false once the output has failed.
  bool Flush() {
    output_.Flush();
    errors_.Flush();
    return !output_.Failed();
  }

  bool Failed() const { return failed_; }

 private:
  // The code of a line: the pair's, or read off CODE<TAB>, which is then
  // taken off the text. False when the line has no CODE<TAB>.
  bool TakeCode(std::string_view& text, umr::ConversionCode& code) const {
    if (pair_code_) {
      code = *pair_code_;
      return true;
    }
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos || !ReadCode(text.substr(0, tab), code)) return false;
    text.remove_prefix(tab + 1);
    return true;
  }

  // The output line and message for a line that is no CODE<TAB>TEXT.
  bool Malformed() {
    ReportAboutLine("erwartet CODE<Tab>TEXT mit CODE 0 bis 15");
    output_.Append('\n');
    return !output_.Failed();
  }

  // The output line of a conversion, and its message if it failed. Returns
  // false once the output has failed: nothing after that is converted in
  // vain.
  bool Answer(const umr::RechneOutcome& outcome) {
    if (!outcome.Converted()) {
      ReportAboutLine(outcome.Text());
    } else {
      output_.Append(outcome.Text());
    }
    output_.Append('\n');
    return !output_.Failed();
  }

  // "umrechnen: Zeile N: " and the message, in the terminal's characters.
  void ReportAboutLine(std::string_view message) {
    failed_ = true;
    char number[24];
    const auto written = std::to_chars(number, number + sizeof number, line_number_);
    errors_.Append("umrechnen: Zeile ");
    errors_.Append(std::string_view(number, static_cast<std::size_t>(written.ptr - number)));
    errors_.Append(": ");
    errors_.Append(message);
    errors_.Append('\n');
  }

  OutputBuffer output_;
  OutputBuffer errors_;
  const TerminalText& terminal_;
  const std::optional<umr::ConversionCode> pair_code_;  // the lines are values of this formula
  std::uint64_t line_number_ = 0;
  bool failed_ = false;
  // The line that goes in pieces: its value, or that it is malformed.
  std::optional<StreamedValue> long_value_;
  umr::ConversionCode long_code_ = 0;
  bool long_malformed_ = false;
};

}  // namespace

int RunBatch(int input, std::FILE* output, std::FILE* errors, const TerminalText& terminal,
             std::optional<umr::ConversionCode> pair_code) {
  BatchRun run(output, errors, terminal, pair_code);
  LineReader reader(input);
  const LineReader::End end = reader.ForEachLine(
      [&run](std::string_view line) { return run.Line(line); },
      [&run](std::string_view piece, bool last) { return run.Piece(piece, last); },
      [&run] { return run.Flush(); });
  const int read_error = errno;
  // The caller reports a write error, once, with every other output.
  if (!run.Flush() || end == LineReader::End::kStopped) return kExitFailed;
  if (end == LineReader::End::kReadError) {
    Print(errors, IoErrorMessage(read_error, Transfer::kRead, terminal));
    return kExitFailed;
  }
  return run.Failed() ? kExitFailed : kExitConverted;
}

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines from a file descriptor, in large blocks, with work linear in the
// input however the reads split it and memory bounded whatever the lines'
// length.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace umrechnen {

class LineReader {
 public:
  enum class End {
    kInput,      // the input ended
    kReadError,  // errno tells
    kStopped,    // a callback asked to stop
  };

  explicit LineReader(int fd);

  // Calls line(text) for each complete line, then before_read() before it
  // reads more; each returns false to stop at once. A line's end is LF, or
  // CR LF (Windows); a UTF-8 byte-order mark at the very start is skipped.
  // At the end of input a last line without line end goes to line() too,
  // as it is. A line longer than the block goes instead, in order, to
  // piece(text, last) in pieces, `last` set on its final one (which may be
  // empty), so that memory stays bounded whatever a line's length.
  //
  // Each byte is searched for a line end once and moved at most once: the
  // block holds the lines of the last read and the unfinished one; only
  // when it is full does the unfinished line move to its start, and only
  // when that line fills it whole does it go out as a piece.
  template <typename OnLine, typename OnPiece, typename BeforeRead>
  End ForEachLine(OnLine line, OnPiece piece, BeforeRead before_read) {
    char* const data = data_.get();
    std::size_t begin = 0;    // where the next line starts
    std::size_t scanned = 0;  // [begin, scanned) holds no line end
    std::size_t end = 0;      // bytes in the block
    bool at_start = true;     // undecided whether a byte-order mark comes
    bool in_pieces = false;   // the line at `begin` has gone out in part
    for (;;) {
      if (at_start && (end >= kByteOrderMark.size() || std::memchr(data, '\n', end) != nullptr)) {
        if (std::string_view(data, end).starts_with(kByteOrderMark))
          begin = scanned = kByteOrderMark.size();
        at_start = false;
      }
      if (!at_start) {
        while (const void* found = std::memchr(data + scanned, '\n', end - scanned)) {
          const std::size_t newline =
              static_cast<std::size_t>(static_cast<const char*>(found) - data);
          std::size_t stop = newline;
          if (stop > begin && data[stop - 1] == '\r') --stop;
          const std::string_view text(data + begin, stop - begin);
          const bool go_on = in_pieces ? piece(text, true) : line(text);
          in_pieces = false;
          begin = scanned = newline + 1;
          if (!go_on) return End::kStopped;
        }
        scanned = end;
      }
      if (end == capacity_) {
        if (begin > 0) {
          std::memmove(data, data + begin, end - begin);
          end -= begin;
          scanned -= begin;
          begin = 0;
        } else {
          // The line fills the block: out with it so far, but for a last CR,
          // which may be the start of its line end.
          const std::size_t held = data[end - 1] == '\r' ? 1 : 0;
          if (!piece(std::string_view(data, end - held), false)) return End::kStopped;
          in_pieces = true;
          if (held != 0) data[0] = '\r';
          end = scanned = held;
        }
      }
      if (!before_read()) return End::kStopped;
      const ssize_t got = read(fd_, data + end, capacity_ - end);
      if (got < 0) {
        if (errno == EINTR) continue;
        return End::kReadError;
      }
      if (got == 0) {
        const std::string_view rest(data + begin, end - begin);
        if (in_pieces) {
          piece(rest, true);
        } else if (!rest.empty()) {
          line(rest);
        }
        return End::kInput;
      }
      end += static_cast<std::size_t>(got);
    }
  }

 private:
  // A UTF-8 byte-order mark, which Windows programs put before a text.
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  using Block = std::unique_ptr<char, Free>;

  int fd_;
  std::size_t capacity_;
  Block data_;
};

}  // namespace umrechnen

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much work umrechnen does for its input, counted, not timed: a
// preloaded library (work_count_shim.cpp) adds up the bytes the program
// searches (memchr), moves (memmove) and fills (memset), can make every read
// of standard input short, and counts the character-set converters opened
// and closed.
//
// The counts are held from below as well as above: work that left them (a
// search by a loop of its own, a call the compiler expanded inline) would
// leave the upper bounds nothing to measure.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

struct Work {
  Outcome run;
  std::map<std::string, std::uint64_t>
      counts;  // bytes for "memchr" and the like, calls for "iconv_open"
};

// Why counting cannot work here, or empty.
std::string CountingUnavailable() {
#if defined(__SANITIZE_ADDRESS__)
  return "AddressSanitizer has memchr, memmove and memset for itself";
#endif
  if (UMRECHNEN_EMULATED) return "the program runs under an emulator";
  return {};
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& content = {}) {
    path_ = testing::TempDir() + "umr-work-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~TemporaryFile() { unlink(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs `umrechnen --batch` on `input` in the locale, with reads of at most
// `piece` bytes (0: as the pipe gives them), or from a file.
Work CountBatch(const std::string& input, const std::string& locale, unsigned piece,
                bool from_file = false) {
  const TemporaryFile counts_file;
  const TemporaryFile file(from_file ? input : std::string());
  std::vector<std::string> environment = {"LC_ALL=" + locale,
                                          std::string("LD_PRELOAD=") + WORK_COUNT_SHIM_PATH,
                                          "UMR_WORK_COUNTS=" + counts_file.path()};
  if (piece != 0) environment.push_back("UMR_READ_PIECE=" + std::to_string(piece));
  Launch launch;
  if (from_file) launch.stdin_path = file.path();
  Work work;
  work.run = RunUmrechnen({"--batch"}, from_file ? std::string() : input, environment, launch);
  std::ifstream said(counts_file.path());
  std::string name;
  std::uint64_t number;
  while (said >> name >> number) work.counts[name] = number;
  return work;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The reasons for the cases a test left out, one a line, for its skip.
std::string LeftOut(const std::vector<std::string>& reasons) {
  std::string text = "the other cases ran; left out:";
  for (const std::string& reason : reasons) text += "\n  " + reason;
  return text;
}

// What the program does besides reading lines: the C++ runtime's start,
// the locale, the messages. Far below the inputs here.
constexpr std::uint64_t kFixedWork = 64 << 10;

// The line reader searches each byte once and moves it at most once,
// however the reads split the input: before, it searched and moved the
// unfinished line again after every read (a 10 MiB line through a pipe
// cost 823 MiB of each). Every byte is searched, so the bytes searched are
// at least the input.
TEST(Work, ReadingLinesIsLinearInTheInputWhateverTheReadsReturn) {
  if (const std::string why = CountingUnavailable(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* what;
    unsigned piece;
    bool from_file;
    std::string input;
    std::string out;
    // The least the 1 MiB block moves: only when it is full, with a line
    // unfinished at its end, does that line move to its start.
    std::uint64_t least_moved = 0;
  };
  const std::string many = Repeated("4\t100\n", 200000);
  const std::string many_out = Repeated("212\n", 200000);
  const Case cases[] = {
      {"reads of 1 byte", 1, false, "4\t" + std::string(64 << 10, 'x') + "\n4\t100\n", "\n212\n"},
      // The block fills twice before the long line goes out: inside the
      // short lines, whose unfinished one moves, then with the rest of them
      // and the long line's first 876 KiB, which moves too: 2 MiB less the
      // short lines in all.
      {"reads of 7 bytes, lines across the block's end", 7, false,
       many + "4\t" + std::string(1 << 20, 'x') + "\n" + many, many_out + "\n" + many_out,
       (2 << 20) - many.size()},
      {"reads of 4 KiB, a line longer than the block", 4096, false,
       "4\t" + std::string(6 << 20, 'x') + "\n4\t100\n", "\n212\n"},
      {"a pipe's pieces", 0, false, "4\t" + std::string(16 << 20, 'x') + "\n4\t100\n", "\n212\n"},
      {"a file", 0, true, "4\t" + std::string(16 << 20, 'x') + "\n4\t100\n", "\n212\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Work work = CountBatch(c.input, "C.UTF-8", c.piece, c.from_file);
    EXPECT_TRUE(work.run.out == c.out) << work.run.out.size() << " bytes out";
    ASSERT_EQ(work.counts.count("memchr"), 1u) << "no counts from the preloaded library";
    const std::uint64_t size = c.input.size();
    EXPECT_GE(work.counts.at("memchr"), size);
    EXPECT_LE(work.counts.at("memchr"), 2 * size + kFixedWork) << "input " << size;
    EXPECT_GE(work.counts.at("memmove"), c.least_moved);
    EXPECT_LE(work.counts.at("memmove"), size + kFixedWork) << "input " << size;
  }
}

// In a multibyte codeset other than UTF-8 each byte the codeset cannot read
// costs a fixed amount: before, each one zero-filled twice the rest of the
// text (4 GiB for 64 KiB of 0xFF bytes). The text is converted once at
// least, into output zero-filled first, a byte or more for each of its own.
TEST(Work, MultibyteTerminalsTakeLinearWorkOnBytesTheyCannotRead) {
  if (const std::string why = CountingUnavailable(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* locale;
    const char* charset;
    std::string text;
  };
  const Case cases[] = {
      {"ja_JP.eucJP", "EUC-JP", std::string(100000, '\xFF')},
      {"ja_JP.eucJP", "EUC-JP", Repeated("\xA4\xA2\xFF", 40000)},  // あ and a stray byte in turn
      {"zh_CN.GB18030", "GB18030", std::string(100000, '\xFF')},
      {"ko_KR.EUC-KR", "EUC-KR", std::string(100000, '\xFF')},
  };
  std::vector<std::string> left_out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale + std::string(" ") + std::to_string(c.text.size()));
    if (std::string why = TerminalUnavailable(c.locale, c.charset); !why.empty()) {
      left_out.push_back(std::move(why));
      continue;
    }
    const std::string input = "4\t" + c.text + "\n4\t100\n";
    const Work work = CountBatch(input, c.locale, 0);
    EXPECT_EQ(work.run.out, "\n212\n");
    EXPECT_EQ(work.run.status, 1);
    ASSERT_EQ(work.counts.count("memset"), 1u) << "no counts from the preloaded library";
    EXPECT_GE(work.counts.at("memset"), c.text.size());
    EXPECT_LE(work.counts.at("memset"), 8 * input.size() + kFixedWork) << "input " << input.size();
  }
  if (!left_out.empty()) GTEST_SKIP() << LeftOut(left_out);
}

// Each converter the program opens is closed once, and nothing else is:
// in a UTF-8 locale it opens none.
TEST(Work, EveryCharacterSetConverterOpenedIsClosed) {
  if (const std::string why = CountingUnavailable(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* locale;
    const char* charset;  // nullptr for UTF-8
    std::uint64_t opened;
  };
  const Case cases[] = {
      {"C.UTF-8", nullptr, 0},
      {"de_DE.ISO-8859-1", "ISO-8859-1", 2},  // one each way
      {"ja_JP.eucJP", "EUC-JP", 2},
  };
  std::vector<std::string> left_out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    if (std::string why = TerminalUnavailable(c.locale, c.charset); !why.empty()) {
      left_out.push_back(std::move(why));
      continue;
    }
    const Work work = CountBatch("4\t100\n", c.locale, 0);
    EXPECT_EQ(work.run.out, "212\n");
    ASSERT_EQ(work.counts.count("iconv_open"), 1u) << "no counts from the preloaded library";
    EXPECT_EQ(work.counts.at("iconv_open"), c.opened);
    EXPECT_EQ(work.counts.at("iconv_close"), c.opened);
    EXPECT_EQ(work.counts.at("invalid_iconv_close"), 0u);
  }
  if (!left_out.empty()) GTEST_SKIP() << LeftOut(left_out);
}

}  // namespace
}  // namespace umrechnen::test

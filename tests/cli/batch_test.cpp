// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --batch: lines CODE<TAB>TEXT in, exactly one result line out for each.

#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "pairs_reference.h"
#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

constexpr const char* kMalformed = "erwartet CODE<Tab>TEXT mit CODE 0 bis 15";
constexpr const char* kNoRoom = "umrechnen: Schreibfehler: kein Platz mehr auf dem Gerät\n";
constexpr const char* kReaderGone =
    "umrechnen: Schreibfehler: die Pipe ist geschlossen, niemand liest mehr\n";

// The C library's text for `error` in `locale`, as a program there shows it.
std::string CLibraryText(int error, const char* locale) {
  const locale_t there = newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, locale, nullptr);
  if (there == nullptr) return std::string(locale) + " is not installed";
  std::string text = strerror_l(error, there);
  freelocale(there);
  return text;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Compares long outputs without printing them whole.
void ExpectSameText(const std::string& got, const std::string& expected) {
  EXPECT_EQ(got.size(), expected.size());
  const std::size_t same = static_cast<std::size_t>(
      std::mismatch(got.begin(), got.end(), expected.begin(), expected.end()).first - got.begin());
  EXPECT_TRUE(got == expected) << "first difference at byte " << same << ": got \""
                               << got.substr(same, 40) << "\", expected \""
                               << expected.substr(same, 40) << "\"";
}

TEST(Batch, GoodBadAndMalformedLinesEachGetOneOutputLine) {
  // What stderr says about a line, after its number: the engine's message
  // exactly, or a diagnostic for a line that is no CODE<TAB>TEXT.
  struct Case {
    const char* line;
    const char* out;
    std::string message;
    bool malformed = false;
  };
  const Case cases[] = {
      {"4\t100", "212", ""},
      {"5\t212", "100", ""},
      {"4\tabc", "", Message("abc")},
      {"x\t1", "", "", true},
      {"16\t1", "", "", true},  // codes go up to 15
      {"no tab here", "", "", true},
      {"", "", "", true},
      {"4\t-40", "-40", ""},
      {"10\t1✓", "", Message("1✓")},
      {"4\t1\t2", "", Message("1\\t2")},  // TEXT runs from the first tab to the line end
      {"15\t100", "169", ""},
      {" 4\t1", "", "", true},
      {"4\t", "", Message("")},
      {"9\t100", "80.6", ""},
      {"0\t2.54", "100", ""},  // last line, without a line end
  };
  std::string input;
  std::string expected_out;
  for (const Case& c : cases) {
    if (!input.empty()) input += '\n';
    input += c.line;
    expected_out += std::string(c.out) + "\n";
  }

  for (const Feed feed : kFeeds) {
    SCOPED_TRACE(Describe(feed));
    const Outcome run = RunUmrechnen({"--batch"}, input, feed);
    EXPECT_EQ(run.out, expected_out);
    EXPECT_EQ(run.status, 1);

    const std::vector<std::string> err_lines = Lines(run.err);
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      if (c.message.empty() && !c.malformed) continue;
      SCOPED_TRACE(c.line);
      ASSERT_LT(next, err_lines.size()) << run.err;
      // Every message names its line.
      EXPECT_EQ(err_lines[next++], "umrechnen: Zeile " + std::to_string(i + 1) + ": " +
                                       (c.malformed ? kMalformed : c.message));
    }
    EXPECT_EQ(next, err_lines.size()) << run.err;
  }
}

TEST(Batch, ExitStatusAndEdgesOfTheInput) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    const char* out;
    int status;
  };
  const Case cases[] = {
      {{"--batch"}, "", "", 0},
      {{"--batch"}, "4\t100", "212\n", 0},
      {{"--batch"}, "4\t100\n5\t212\n", "212\n100\n", 0},
      {{"--batch"}, "\n", "\n", 1},
      {{"--batch"}, "4\t100\n4\t\n", "212\n\n", 1},
      {{"--batch", "--separator", ","}, "10\t1,5\n11\t10\n", "0,968616815187912\n15,486\n", 0},
      {{"--batch", "--separator", "·"}, "10\t1·5\n", "0·968616815187912\n", 0},
  };
  for (const Case& c : cases) {
    for (const Feed feed : kFeeds) {
      SCOPED_TRACE(testing::PrintToString(c.args) + " " + testing::PrintToString(c.input) + ", " +
                   Describe(feed));
      const Outcome run = RunUmrechnen(c.args, c.input, feed);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.status, c.status);
      EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    }
  }
}

// Files written on Windows: CR LF line ends and a byte-order mark.
TEST(Batch, WindowsLineEndsAndAByteOrderMark) {
  struct Case {
    const char* what;
    std::string input;
    const char* out;
    std::string err;
  };
  const Case cases[] = {
      {"CR LF", "4\t100\r\n5\t212\r\n", "212\n100\n", ""},
      {"CR LF, last line without", "4\t100\r\n5\t212", "212\n100\n", ""},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "4\t100\n5\t212\n",
       "212\n100\n", ""},
      {"both",
       "\xEF\xBB\xBF"
       "4\t100\r\n",
       "212\n", ""},
      {"one CR only", "4\t100\r\r\n", "\n", "umrechnen: Zeile 1: " + Message("100\\r") + "\n"},
      {"a mark after the start is text",
       "4\t100\n\xEF\xBB\xBF"
       "5\t212\n",
       "212\n\n", "umrechnen: Zeile 2: " + std::string(kMalformed) + "\n"},
  };
  for (const Case& c : cases) {
    for (const Feed feed : kFeeds) {
      SCOPED_TRACE(std::string(c.what) + ", " + Describe(feed));
      const Outcome run = RunUmrechnen({"--batch"}, c.input, feed);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err);
      EXPECT_EQ(run.status, c.err.empty() ? 0 : 1);
    }
  }
}

// Each failure of input or output is told once, in German, with its
// reason: the program's own words for the usual ones, the C library's text
// in the user's language for the others.
TEST(Batch, ReadAndWriteErrorsAreToldOnce) {
  const std::string german = CLibraryText(EBADF, "de_DE.UTF-8");
  ASSERT_NE(german, std::strerror(EBADF))
      << "no German texts of the C library here (libc-l10n, which locales-all brings)";
  struct Case {
    std::vector<std::string> args;
    Launch launch;
    std::string err;
    std::vector<std::string> environment = kUtf8Terminal;
  };
  const Launch no_room = {.stdin_path = {}, .stdout_path = "/dev/full", .address_space = 0};
  // Open, but not for reading.
  const Launch write_only = {
      .stdin_path = "/dev/null", .stdout_path = {}, .address_space = 0, .stdin_flags = O_WRONLY};
  const Case cases[] = {
      {{"--batch"},
       {.stdin_path = "/", .stdout_path = {}, .address_space = 0},
       "umrechnen: Lesefehler: die Eingabe ist ein Verzeichnis\n"},
      {{"--batch"}, no_room, kNoRoom},
      {{"3", "100"}, no_room, kNoRoom},
      {{"--list"}, no_room, kNoRoom},
      {{"--help"}, no_room, kNoRoom},
      {{"--batch"},
       write_only,
       "umrechnen: Lesefehler: " + std::string(std::strerror(EBADF)) + "\n"},
      {{"--batch"}, write_only, "umrechnen: Lesefehler: " + german + "\n", {"LC_ALL=de_DE.UTF-8"}},
      {{"--batch"},
       write_only,
       "umrechnen: Lesefehler: " + german + "\n",
       {"LANG=de_DE.UTF-8", "LC_NUMERIC=C.UTF-8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + c.launch.stdin_path + c.launch.stdout_path +
                 testing::PrintToString(c.environment));
    const Outcome run = RunUmrechnen(c.args, "4\t100\n", c.environment, c.launch);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
  }
}

// Why the tests of errors no device here gives on demand cannot run, or
// empty.
std::string PreloadUnavailable() {
#if defined(__SANITIZE_ADDRESS__)
  return "AddressSanitizer's runtime must come first";
#endif
  if (UMRECHNEN_EMULATED) return "the program runs under an emulator";
  return {};
}

// The same for the errors a preloaded library (failing_device_shim.cpp)
// makes: every write of standard output, or every read of standard input,
// fails with the errno chosen.
TEST(FailingDevice, ReadAndWriteErrorsSayWhy) {
  if (const std::string why = PreloadUnavailable(); !why.empty()) GTEST_SKIP() << why;
  constexpr const char* kWrite = "UMR_WRITE_ERRNO";
  constexpr const char* kRead = "UMR_READ_ERRNO";
  struct Case {
    std::vector<std::string> args;
    const char* variable;
    int error;
    std::string err;
  };
  const std::string device = "das Gerät meldet einen Ein-/Ausgabefehler\n";
  const Case cases[] = {
      {{"3", "100"}, kWrite, EIO, "umrechnen: Schreibfehler: " + device},
      {{"--batch"}, kWrite, EIO, "umrechnen: Schreibfehler: " + device},
      {{"--batch"}, kRead, EIO, "umrechnen: Lesefehler: " + device},
      {{"3", "100"},
       kWrite,
       EACCES,
       "umrechnen: Schreibfehler: keine Berechtigung zum Schreiben\n"},
      {{"--batch"}, kWrite, EPERM, "umrechnen: Schreibfehler: keine Berechtigung zum Schreiben\n"},
      {{"--batch"}, kRead, EACCES, "umrechnen: Lesefehler: keine Berechtigung zum Lesen\n"},
      {{"--batch", "3"}, kRead, EPERM, "umrechnen: Lesefehler: keine Berechtigung zum Lesen\n"},
      {{"--batch"},
       kWrite,
       EDQUOT,
       "umrechnen: Schreibfehler: das Speicherkontingent (Quota) ist erschöpft\n"},
      {{"--batch"}, kWrite, ENOSPC, kNoRoom},
      {{"--list"},
       kWrite,
       EFBIG,
       "umrechnen: Schreibfehler: " + std::string(std::strerror(EFBIG)) + "\n"},
      {{"--batch"},
       kRead,
       ENXIO,
       "umrechnen: Lesefehler: " + std::string(std::strerror(ENXIO)) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.variable + "=" + std::to_string(c.error));
    const std::vector<std::string> environment = {
        "LC_ALL=C.UTF-8", std::string("LD_PRELOAD=") + FAILING_DEVICE_SHIM_PATH,
        std::string(c.variable) + "=" + std::to_string(c.error)};
    const Outcome run = RunUmrechnen(c.args, "4\t100\n", environment);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
  }
}

// The first failed write ends the run: nothing more is converted, the
// error is told once, the status is 1. Where SIGPIPE is ignored (a parent
// that ignores it passes that on: `trap '' PIPE`, Python's os.system, many
// daemons) a reader that is gone shows only as EPIPE, and endless input must
// not keep the program going. `timeout` is only a guard: its status 124
// fails the case.
TEST(Batch, StopsAtTheFirstFailedWrite) {
  struct Case {
    const char* what;
    const char* script;  // ends with umrechnen's exit status
    const char* out;
    const char* err;
    int status;
  };
  const Case cases[] = {
      {"endless input, a full disk",
       "yes $'4\t1' 2>/dev/null | timeout 60 \"$UMRECHNEN\" --batch >/dev/full\n"
       "exit ${PIPESTATUS[1]}",
       "", kNoRoom, 1},
      {"endless input, the reader gone, SIGPIPE ignored",
       "trap '' PIPE\n"
       "yes $'4\t1' 2>/dev/null | timeout 60 \"$UMRECHNEN\" --batch | head -n 1\n"
       "exit ${PIPESTATUS[1]}",
       "33.8\n", kReaderGone, 1},
      {"endless input, the reader gone, SIGPIPE as usual",
       "yes $'4\t1' 2>/dev/null | timeout 60 \"$UMRECHNEN\" --batch | head -n 1\n"
       "exit ${PIPESTATUS[1]}",
       "33.8\n", "", 128 + 13},
      // 2 MB of input, far more than one read: the failing last line is
      // never converted, so its message never comes.
      {"finite input, a full disk",
       "{ yes $'4\t1' | head -n 500000; echo $'4\tabc'; } | timeout 60 \"$UMRECHNEN\" --batch "
       ">/dev/full\n"
       "exit ${PIPESTATUS[1]}",
       "", kNoRoom, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome run = RunScript(c.script);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// --batch PAAR: every line is one value of the pair the words name, as the
// one-shot form names it, under every rule of --batch.
TEST(BatchWithPair, EachLineIsAValueOfThePair) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    const char* out;
    std::string err;
  };
  const Case cases[] = {
      {{"--batch", "3"}, "100\n-40\n", "212\n-40\n", ""},
      {{"--batch", "--back", "3"}, "212\n", "100\n", ""},
      {{"--batch", "Celsius - Kelvin"}, "0", "273.16\n", ""},
      {{"--batch", "kelvin"}, "300\n", "26.84\n", ""},
      {{"--batch", "celsius", "in", "kelvin"}, "100\n", "373.16\n", ""},
      {{"-b", "--batch", "--", "7"}, "100\n", "80.6\n", ""},
      {{"--batch", "--separator", ",", "sfr", "euro"}, "1,5\n", "0,968616815187912\n", ""},
      // Windows files, line numbers in messages, a CODE<Tab>TEXT line is a
      // text like any other.
      {{"--batch", "3"},
       "\xEF\xBB\xBF"
       "100\r\nabc\r\n4\t100\n\n212",
       "212\n\n\n\n413.6\n",
       "umrechnen: Zeile 2: " + Message("abc") + "\numrechnen: Zeile 3: " + Message("4\\t100") +
           "\numrechnen: Zeile 4: " + Message("") + "\n"},
  };
  for (const Case& c : cases) {
    for (const Feed feed : kFeeds) {
      SCOPED_TRACE(testing::PrintToString(c.args) + " " + testing::PrintToString(c.input) + ", " +
                   Describe(feed));
      const Outcome run = RunUmrechnen(c.args, c.input, feed);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err);
      EXPECT_EQ(run.status, c.err.empty() ? 0 : 1);
    }
  }
  for (const PairReference& pair : kPairs) {
    SCOPED_TRACE(pair.caption);
    const std::string number = std::to_string(pair.number);
    EXPECT_EQ(RunUmrechnen({"--batch", number}, pair.forward_value).out,
              std::string(pair.forward_result) + "\n");
    EXPECT_EQ(RunUmrechnen({"--batch", "--back", number}, pair.back_value).out,
              std::string(pair.back_result) + "\n");
  }
}

TEST(BatchWithPair, StopsAtTheFirstFailedWrite) {
  const Outcome run = RunScript(
      "trap '' PIPE\n"
      "yes 100 2>/dev/null | timeout 60 \"$UMRECHNEN\" --batch 3 | head -n 1\n"
      "exit ${PIPESTATUS[1]}");
  EXPECT_EQ(run.out, "212\n");
  EXPECT_EQ(run.err, kReaderGone);
  EXPECT_EQ(run.status, 1);
}

// Lines longer than the program reads at once (1 MiB) stream through it:
// the same results, a CR LF or a character cut between two reads, a
// malformed line and the numbers of the lines after it.
TEST(Batch, LinesLongerThanOneRead) {
  constexpr std::size_t kRead = std::size_t{1} << 20;
  const std::string blanks(kRead - 4, ' ');
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"CR LF across two reads", {"--batch", "3"}, blanks + "100\r\n100\n", "212\n212\n", ""},
      {"a lone CR at the end of a read",
       {"--batch", "3"},
       blanks + "100\r5\n100",
       "\n212\n",
       "umrechnen: Zeile 1: " + Message(std::string(100, ' ') + "…") + "\n"},
      {"the separator's two bytes in two reads",
       {"--batch", "-s", "·", "3"},
       std::string(kRead - 4, ' ') + "-12·5\n",
       "9·5\n",
       ""},
      {"a long line with CODE",
       {"--batch"},
       "4\t100\n4\t" + std::string(3 * kRead, ' ') + "100 \n4\t100",
       "212\n212\n212\n",
       ""},
      {"a long line that is no number",
       {"--batch"},
       "4\t100\n4\t" + std::string(3 * kRead, 'x') + "\n4\t100",
       "212\n\n212\n",
       "umrechnen: Zeile 2: " + Message(std::string(100, 'x') + "…") + "\n"},
      {"a long line without CODE",
       {"--batch"},
       std::string(3 * kRead, '4') + "\t1\n4\t100\n",
       "\n212\n",
       "umrechnen: Zeile 1: " + std::string(kMalformed) + "\n"},
      {"the last line long, without a line end",
       {"--batch", "3"},
       std::string(3 * kRead, '0') + "1",
       "33.8\n",
       ""},
  };
  for (const Case& c : cases) {
    for (const Feed feed : kFeeds) {
      SCOPED_TRACE(std::string(c.what) + ", " + Describe(feed));
      const Outcome run = RunUmrechnen(c.args, c.input, feed);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, c.err);
      EXPECT_EQ(run.status, c.err.empty() ? 0 : 1);
    }
  }
}

// Enough lines to cross many read blocks and output flushes: every formula
// in turn, and one line longer than any block; short lines whose answers to
// one read of a file (1 MiB) are more than the output holds (1 MiB).
TEST(Batch, LongInputAndAVeryLongLine) {
  struct Case {
    const char* what;
    std::string input;
    std::string out;
  };
  Case every_formula = {"every formula in turn, then a very long line", "", ""};
  constexpr std::size_t kLines = 300000;
  for (std::size_t i = 0; i < kLines; ++i) {
    const PairReference& pair = kPairs[i % kPairs.size()];
    const bool back = (i / kPairs.size()) % 2 == 1;
    every_formula.input += std::to_string(pair.forward_code + (back ? 1 : 0)) + "\t" +
                           (back ? pair.back_value : pair.forward_value) + "\n";
    every_formula.out += std::string(back ? pair.back_result : pair.forward_result) + "\n";
  }
  // The engine skips leading blanks.
  every_formula.input += "4\t" + std::string(3 << 20, ' ') + "100\n";
  every_formula.out += "212\n";
  every_formula.input += "5\t212";
  every_formula.out += "100\n";
  const Case cases[] = {
      every_formula,
      {"short lines with longer answers, 4 bytes in and 17 out", Repeated("0\t1\n", 500000),
       Repeated("39.3700787401575\n", 500000)},
  };
  for (const Case& c : cases) {
    for (const Feed feed : kFeeds) {
      SCOPED_TRACE(std::string(c.what) + ", " + Describe(feed));
      const Outcome run = RunUmrechnen({"--batch"}, c.input, feed);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.status, 0);
      ExpectSameText(run.out, c.out);
    }
  }
}

}  // namespace
}  // namespace umrechnen::test

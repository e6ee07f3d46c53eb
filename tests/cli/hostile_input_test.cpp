// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input that no one types on purpose: very long texts, control characters,
// bytes that are no text. Messages stay short and show controls visibly, and
// memory stays in proportion to the longest line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

// The message about a single value, as the program's stderr has it.
std::string MessageLine(const std::string& quoted) {
  return "umrechnen: " + Message(quoted) + "\n";
}

// The same message about the first line of a batch.
std::string FirstLineMessage(const std::string& quoted) {
  return "umrechnen: Zeile 1: " + Message(quoted) + "\n";
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A text's first 100 characters are quoted, then an ellipsis; single values
// and batch lines alike.
TEST(LongText, MessagesQuoteTheFirstHundredCharacters) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {Repeated("a", 100), Repeated("a", 100)},
      {Repeated("a", 101), Repeated("a", 100) + "…"},
      {Repeated("ä", 150), Repeated("ä", 100) + "…"},  // characters, not bytes
      {Repeated("✓", 150), Repeated("✓", 100) + "…"},  // outside Windows-1252
      {"1" + Repeated(" ", 99) + "x", "1" + Repeated(" ", 99) + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    const Outcome single = RunUmrechnen({"3", c.text});
    EXPECT_EQ(single.err, MessageLine(c.quoted));
    EXPECT_EQ(single.status, 1);

    const Outcome batch = RunUmrechnen({"--batch"}, "4\t" + c.text + "\n4\t100\n");
    EXPECT_EQ(batch.out, "\n212\n");
    EXPECT_EQ(batch.err, FirstLineMessage(c.quoted));
    EXPECT_EQ(batch.status, 1);
  }
  const Outcome pair = RunUmrechnen({Repeated("x", 300), "1"});
  EXPECT_EQ(pair.status, 2);
  EXPECT_NE(pair.err.find("\"" + Repeated("x", 100) + "…\""), std::string::npos) << pair.err;
  EXPECT_EQ(pair.err.find(Repeated("x", 101)), std::string::npos) << pair.err;
}

// Every C0 control, DEL and every C1 control, as one character of a value,
// of a batch line and of a pair name.
std::string Escape(unsigned code) {
  switch (code) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      return hex;
    }
  }
}

std::string Utf8(unsigned code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

std::vector<unsigned> ControlCodes() {
  std::vector<unsigned> codes;
  for (unsigned c = 0; c < 0x20; ++c) codes.push_back(c);
  codes.push_back(0x7F);
  for (unsigned c = 0x80; c < 0xA0; ++c) codes.push_back(c);
  return codes;
}

TEST(ControlCharacters, ReachStandardErrorOnlyAsEscapes) {
  for (const unsigned code : ControlCodes()) {
    SCOPED_TRACE(code);
    const std::string control = Utf8(code);
    const std::string quoted = "1" + Escape(code) + "2";
    if (code != 0) {  // no argument can hold NUL
      const Outcome single = RunUmrechnen({"3", "1" + control + "2"});
      EXPECT_EQ(single.err, MessageLine(quoted));
      EXPECT_EQ(single.status, 1);

      const Outcome pair = RunUmrechnen({"x" + control, "1"});
      EXPECT_EQ(pair.status, 2);
      EXPECT_NE(pair.err.find("\"x" + Escape(code) + "\""), std::string::npos) << pair.err;
    }
    if (code != '\n') {  // a line end ends the line
      const Outcome batch = RunUmrechnen({"--batch"}, "4\t1" + control + "2\n");
      EXPECT_EQ(batch.out, "\n");
      EXPECT_EQ(batch.err, FirstLineMessage(quoted));
    }
  }
}

TEST(ControlCharacters, TerminalSequencesAndStrayBytes) {
  struct Case {
    std::string value;
    std::string quoted;
  };
  const Case cases[] = {
      {"\x1b]0;Titel\x07"
       "1",
       "\\x1b]0;Titel\\x07"
       "1"},                    // sets a terminal's title
      {"\x1b[2J", "\\x1b[2J"},  // clears the screen
      {"1\r", "1\\r"},
      {"1\x9b"
       "2J",
       "1\\x9b"
       "2J"},  // a lone byte an 8-bit terminal takes for CSI
      // A byte that is no UTF-8 shows as its value, where a terminal would
      // show U+FFFD or a character of another set.
      {"1\xFF", "1\\xff"},
      {"1\xB0"
       "C",
       "1\\xb0"
       "C"},  // the degree sign of Windows-1252
      // An overlong form is no character, as everywhere else in the program:
      // its bytes are shown one by one.
      {"\xE0\x80\x9B[2J", "\\xe0\\x80\\x9b[2J"},
      // Characters that reorder, hide or break what the terminal shows: the
      // format characters (Unicode category Cf) and the line and paragraph
      // separators, and neighbours that stay as they are.
      {"1\u00AD2", "1\\u{00ad}2"},
      {"1\u00AE2", "1\u00AE2"},
      {"\u061C"
       "5",
       "\\u{061c}"
       "5"},
      {"1\u200A2", "1\u200A2"},
      {"1\u200B2", "1\\u{200b}2"},
      {"1\u200F2", "1\\u{200f}2"},
      {"1\u20102", "1\u20102"},
      {"1\u20272", "1\u20272"},
      {"1\u20282", "1\\u{2028}2"},
      {"1\u20292", "1\\u{2029}2"},
      {"1\u202A2", "1\\u{202a}2"},
      {"\u202E"
       "1",
       "\\u{202e}"
       "1"},
      {"1\u202F2", "1\u202F2"},
      {"1\u20652", "1\u20652"},
      {"1\u20662", "1\\u{2066}2"},
      {"1\u20692", "1\\u{2069}2"},
      {"1\u206A2", "1\\u{206a}2"},
      {"1\U000E00012", "1\\u{e0001}2"},
      {"1\uFEFF", "1\\u{feff}"},
      {"1\uFEFE", "1\uFEFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    const Outcome single = RunUmrechnen({"3", c.value});
    EXPECT_EQ(single.err, MessageLine(c.quoted));
    // The last line, without a line end: a CR there is no part of one.
    const Outcome batch = RunUmrechnen({"--batch"}, "4\t" + c.value);
    EXPECT_EQ(batch.err, FirstLineMessage(c.quoted));
  }
}

std::string Utf8Of(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// Every character of the categories Cf, Zl and Zp that this machine's
// Unicode Character Database (Debian's unicode-data) names reaches standard
// error as an escape, in one batch, one character a line.
TEST(ControlCharacters, EveryFormatAndSeparatorCharacterOfTheUnicodeDatabase) {
  std::FILE* data = std::fopen("/usr/share/unicode/UnicodeData.txt", "r");
  if (data == nullptr) GTEST_SKIP() << "no /usr/share/unicode/UnicodeData.txt (unicode-data)";
  std::vector<unsigned> codes;
  char line[512];
  while (std::fgets(line, sizeof line, data) != nullptr) {
    unsigned code = 0;
    char category[3] = {};
    // CODE;NAME;CATEGORY;... with no ';' inside a name.
    if (std::sscanf(line, "%x;%*[^;];%2[^;];", &code, category) != 2) continue;
    const std::string c = category;
    if (c == "Cf" || c == "Zl" || c == "Zp") codes.push_back(code);
  }
  std::fclose(data);
  ASSERT_GT(codes.size(), 150u);  // 170 in Unicode 15
  std::string input;
  std::string expected;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    input += "4\t1" + Utf8Of(codes[i]) + "2\n";
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%04x}", codes[i]);
    expected += "umrechnen: Zeile " + std::to_string(i + 1) + ": " +
                Message(std::string("1") + escape + "2") + "\n";
  }
  const Outcome run = RunUmrechnen({"--batch"}, input);
  EXPECT_EQ(run.err, expected);
  EXPECT_EQ(run.status, 1);
}

// A byte that cannot start a UTF-8 sequence (a continuation byte, the
// overlong leads 0xC0 and 0xC1, 0xF5 to 0xFF) is no character even when
// continuation bytes follow it: each byte shows as its value.
TEST(ControlCharacters, InvalidLeadBytesBeforeContinuationBytesShowEscaped) {
  std::vector<unsigned> leads;
  for (unsigned lead = 0x80; lead <= 0xC1; ++lead) leads.push_back(lead);
  for (unsigned lead = 0xF5; lead <= 0xFF; ++lead) leads.push_back(lead);
  std::string input;
  std::string expected;
  for (std::size_t i = 0; i < leads.size(); ++i) {
    input += "4\t1" + std::string(1, static_cast<char>(leads[i])) + "\x90\x80\x80\n";
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", leads[i]);
    expected += "umrechnen: Zeile " + std::to_string(i + 1) + ": " +
                Message(std::string("1") + escape + "\\x90\\x80\\x80") + "\n";
  }
  const Outcome batch = RunUmrechnen({"--batch"}, input);
  EXPECT_EQ(batch.err, expected);
  const Outcome single = RunUmrechnen({"3", "1\x81\x90\x80\x80"});
  EXPECT_EQ(single.err, MessageLine("1\\x81\\x90\\x80\\x80"));
}

TEST(ControlCharacters, Latin1TerminalEscapesItsC1Bytes) {
  const char* locale = "de_DE.ISO-8859-1";
  if (const std::string why = TerminalUnavailable(locale, "ISO-8859-1"); !why.empty())
    GTEST_SKIP() << why;
  const std::vector<std::string> environment = {std::string("LC_ALL=") + locale};
  const Outcome run = RunUmrechnen({"3", "\xE4\x9b\x1b"}, "", environment);
  EXPECT_EQ(run.err, MessageLine("\xE4\\x9b\\x1b"));
}

// A multibyte set that is not UTF-8: a byte it cannot read shows as its
// value as well.
TEST(ControlCharacters, EucJpTerminalShowsBytesItCannotReadEscaped) {
  const char* locale = "ja_JP.eucJP";
  if (const std::string why = TerminalUnavailable(locale, "EUC-JP"); !why.empty())
    GTEST_SKIP() << why;
  const std::vector<std::string> environment = {std::string("LC_ALL=") + locale};
  const Outcome single = RunUmrechnen({"3", "1\xFF\x1b"}, "", environment);
  EXPECT_EQ(single.err, MessageLine("1\\xff\\x1b"));
  const Outcome batch = RunUmrechnen({"--batch"},
                                     "4\t\xFF"
                                     "1\n",
                                     environment);
  // The message's end: --batch may put the line's number before it.
  EXPECT_TRUE(batch.err.ends_with(Message("\\xff"
                                          "1") +
                                  "\n"))
      << batch.err;
}

// A line of N bytes costs at most about 3 N: the program runs under an
// address-space limit of 3 N plus a fixed allowance for the program itself,
// where a copy per character would need many times that.
TEST(Memory, AVeryLongLineStaysWithinThreeTimesItsLength) {
  if (!AddressSpaceLimitMeaningful()) GTEST_SKIP() << "no meaningful address-space limit here";
  constexpr std::size_t kLength = std::size_t{32} << 20;
  constexpr unsigned long long kAllowance = 24ull << 20;  // the program alone runs in 10 MiB
  struct Case {
    const char* what;
    std::string piece;
    std::string quoted;
    std::vector<std::string> environment = kUtf8Terminal;
  };
  std::vector<Case> cases = {
      {"bytes that are no UTF-8", "\xFF", Repeated("\\xff", 100) + "…"},
      {"characters outside Windows-1252", "✓", Repeated("✓", 100) + "…"},
      {"blanks", " ", Repeated(" ", 100) + "…"},
  };
  const char* latin1 = "de_DE.ISO-8859-1";
  if (TerminalUnavailable(latin1, "ISO-8859-1").empty()) {
    // Latin-1 has no ellipsis.
    cases.push_back({"a Latin-1 terminal",
                     "\xE4",
                     Repeated("\xE4", 100) + "...",
                     {std::string("LC_ALL=") + latin1}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Repeated(c.piece, kLength / c.piece.size());
    Launch launch;
    launch.address_space = 3 * text.size() + kAllowance;
    const Outcome run =
        RunUmrechnen({"--batch"}, "4\t" + text + "x\n4\t100\n", c.environment, launch);
    EXPECT_EQ(run.out, "\n212\n");
    EXPECT_EQ(run.err, FirstLineMessage(c.quoted));
    EXPECT_EQ(run.status, 1);
  }
}

// Memory does not grow with a line's length: the same address-space limit
// holds for a line of 1 MiB as for one of 1 GiB, digits, blanks, bytes that
// are no character or characters the engine's set lacks, and the line after
// it still converts. (Today's program would need the line's length, and
// more.) scripts/bench shows the peak resident memory against the length.
TEST(Memory, AnyLineLengthRunsInTheSameBoundedMemory) {
  if (!AddressSpaceLimitMeaningful()) GTEST_SKIP() << "no meaningful address-space limit here";
  constexpr unsigned long long kLimit = 32ull << 20;  // the program alone runs in 10 MiB
  constexpr unsigned long long kMiB = 1ull << 20;
  struct Case {
    const char* what;
    std::vector<unsigned long long> lengths;  // of the long part
    const char* line;                         // a shell command that writes it; $N is the length
    const char* args;                         // a pair, or none: the line has CODE 4
    std::string err;                          // about the long line
  };
  const Case cases[] = {
      {"digits",
       {kMiB, 64 * kMiB, 1024 * kMiB},
       "printf '4\\t'; head -c $N /dev/zero | tr '\\0' 0; printf 1",
       "",
       ""},
      {"blanks around a value of a pair",
       {64 * kMiB},
       "head -c $N /dev/zero | tr '\\0' ' '; printf 100; head -c $N /dev/zero | tr '\\0' ' '",
       "3",
       ""},
      {"NUL bytes, as from /dev/zero",
       {1024 * kMiB},
       "printf '4\\t1'; head -c $N /dev/zero",
       "",
       Message("1" + Repeated("\\x00", 99) + "…")},
      {"characters outside Windows-1252",
       {64 * kMiB},
       "printf '4\\t'; yes ✓ | tr -d '\\n' | head -c $N",
       "",
       Message(Repeated("✓", 100) + "…")},
  };
  for (const Case& c : cases) {
    for (const unsigned long long length : c.lengths) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(length) + " bytes");
      // The long line, then one that converts to 212.
      const std::string next = *c.args == '\0' ? "4\\t100" : "100";
      const std::string script = "N=" + std::to_string(length) + "\n{ " + c.line + "; printf '\\n" +
                                 next + "\\n'; } | prlimit --as=" + std::to_string(kLimit) +
                                 " \"$UMRECHNEN\" --batch " + c.args + "\nexit ${PIPESTATUS[1]}";
      const Outcome run = RunScript(script);
      const bool converts = c.err.empty();
      EXPECT_EQ(run.out, converts ? (*c.args == '\0' ? "33.8\n212\n" : "212\n212\n") : "\n212\n");
      EXPECT_EQ(run.err, converts ? "" : "umrechnen: Zeile 1: " + c.err + "\n");
      EXPECT_EQ(run.status, converts ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace umrechnen::test

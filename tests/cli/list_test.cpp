// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --list: the eight pairs for people to read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pairs_reference.h"
#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

struct Column {
  std::string text;
  std::size_t start;  // in characters, as a terminal places it
};

std::size_t CharactersIn(const std::string& utf8, std::size_t bytes) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Columns are separated by two or more blanks; a caption holds single ones.
std::vector<Column> Columns(const std::string& line) {
  std::vector<Column> columns;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    std::size_t end = line.find("  ", start);
    if (end == std::string::npos) end = line.size();
    columns.push_back({line.substr(start, end - start), CharactersIn(line, start)});
    i = end;
  }
  return columns;
}

TEST(List, EveryPairInAlignedColumnsWithUtf8UnitsAndItsCodes) {
  // The plain C locale and no locale at all count as UTF-8 terminals too.
  const std::vector<std::vector<std::string>> environments = {{"LC_ALL=C.UTF-8"}, {"LC_ALL=C"}, {}};
  const std::vector<std::string> heading = {"Nr",     "Paar",     "links",
                                            "rechts", "CODE hin", "CODE zurück"};
  for (const std::vector<std::string>& environment : environments) {
    SCOPED_TRACE(testing::PrintToString(environment));
    const Outcome run = RunUmrechnen({"--list"}, "", environment);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.out.back(), '\n');
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), kPairs.size() + 1) << run.out;

    std::vector<std::size_t> starts;
    for (const Column& column : Columns(lines[0])) {
      starts.push_back(column.start);
      EXPECT_EQ(column.text, heading.at(starts.size() - 1));
    }
    ASSERT_EQ(starts.size(), heading.size()) << lines[0];
    for (std::size_t row = 1; row < lines.size(); ++row) {
      const PairReference& pair = kPairs[row - 1];
      const std::vector<Column> columns = Columns(lines[row]);
      ASSERT_EQ(columns.size(), heading.size()) << lines[row];
      EXPECT_EQ(columns[0].text, std::to_string(pair.number));
      EXPECT_EQ(columns[1].text, pair.caption);
      EXPECT_EQ(columns[2].text, pair.left_unit);
      EXPECT_EQ(columns[3].text, pair.right_unit);
      EXPECT_EQ(columns[4].text, std::to_string(pair.forward_code));
      EXPECT_EQ(columns[5].text, std::to_string(pair.forward_code + 1));
      for (std::size_t k = 0; k < columns.size(); ++k) {
        EXPECT_EQ(columns[k].start, starts[k]) << "column " << k << " of " << lines[row];
      }
    }
  }
}

// The codes --list shows are what --batch lines name: each converts its
// pair's values in its direction, also for the currency pairs, whose codes
// are no pair's number.
TEST(List, TheCodesItShowsConvertTheirPairInBatchLines) {
  const std::vector<std::string> lines = Lines(RunUmrechnen({"--list"}).out);
  ASSERT_EQ(lines.size(), kPairs.size() + 1);
  std::string input;
  std::string expected;
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<Column> columns = Columns(lines[row]);
    ASSERT_EQ(columns.size(), 6u) << lines[row];
    const PairReference& pair = kPairs[row - 1];
    input += columns[4].text + "\t" + pair.forward_value + "\n";
    input += columns[5].text + "\t" + pair.back_value + "\n";
    expected += std::string(pair.forward_result) + "\n" + pair.back_result + "\n";
  }
  const Outcome run = RunUmrechnen({"--batch"}, input);
  EXPECT_EQ(run.out, expected) << input;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace umrechnen::test

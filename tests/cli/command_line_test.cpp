// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help, version and the command lines that are no request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

TEST(CommandLine, HelpNamesTheOptionsAndThePairForms) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const Outcome run = RunUmrechnen({flag});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word : {"--back", "--list", "--batch", "--separator", "--version", "--help",
                             "PAAR", "WERT", "1 bis 8", "Celsius - Fahrenheit", "CODE<Tab>TEXT"}) {
      EXPECT_NE(run.out.find(word), std::string::npos) << word << " missing in\n" << run.out;
    }
  }
}

TEST(CommandLine, VersionIsTheProjectVersion) {
  const Outcome run = RunUmrechnen({"--version"});
  EXPECT_EQ(run.out, "umrechnen " UMRECHNEN_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, UsageErrorsExitWithTwoAndShowTheUsage) {
  const std::vector<std::vector<std::string>> command_lines = {
      {},
      {"fahrenheit"},
      {"fahrenheit", "1", "2"},
      {"--bogus", "fahrenheit", "1"},
      {"fahrenheit", "1", "-x"},
      {"fahrenheit", "-abc"},  // '-' and a letter is an option, not a value
      {"--list", "fahrenheit"},
      {"--list", "--batch"},
      {"--list", "--back"},
      {"--batch", "--back"},
      {"--batch", "fahrenheit", "1"},
      {"fahrenheit", "1", "--separator"},
      {"--back=2", "fahrenheit", "1"},
  };
  for (const std::vector<std::string>& args : command_lines) {
    SCOPED_TRACE(testing::PrintToString(args));
    const Outcome run = RunUmrechnen(args, "4\t100\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("umrechnen: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Aufruf: umrechnen"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace umrechnen::test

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
      {"celsius", "kelvin"},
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

// Every message in the program's own German words, naming what was wrong.
TEST(CommandLine, UsageErrorsSayWhatIsWrongInGerman) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--list", "--back"}, "--list und --back gehen nicht zusammen"},
      {{"--back", "--list"}, "--list und --back gehen nicht zusammen"},
      {{"-bl"}, "--list und --back gehen nicht zusammen"},
      {{"--batch", "--back"}, "--batch und --back gehen nicht zusammen"},
      {{"--list", "--batch"}, "--list und --batch gehen nicht zusammen"},
      {{"fahrenheit", "1", "--separator"}, "zu --separator fehlt das Zeichen Z"},
      {{"-s"}, "zu --separator fehlt das Zeichen Z"},
      {{"-s", ",", "-s", ".", "5", "1"}, "--separator ist mehrfach angegeben"},
      {{"--separator=,", "--separator", ",", "5", "1"}, "--separator ist mehrfach angegeben"},
      {{"--back=2", "3", "1"}, "zu --back gehört kein Wert"},
      {{"--back=false", "3", "1"}, "zu --back gehört kein Wert"},
      {{"--list=1"}, "zu --list gehört kein Wert"},
      {{"--batch=yes"}, "zu --batch gehört kein Wert"},
      {{"--bogus", "3", "1"}, "unbekannte Option \"--bogus\""},
      {{"3"}, "WERT fehlt"},
      {{}, "PAAR und WERT fehlen"},
      {{"--back", "kelvin", "300"},
       "--back kehrt nur die Richtung einer Nummer oder Beschriftung um; Einheiten nennen die Richtung selbst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = RunUmrechnen(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string("umrechnen: ") + c.message + "\nAufruf: umrechnen", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace umrechnen::test

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// umrechnen: the converter's formulas from the command line.

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "batch.h"
#include "command_line.h"
#include "conversion.h"
#include "exit_status.h"
#include "fpu_mode.h"
#include "number_text.h"
#include "pair_list.h"
#include "pair_lookup.h"
#include "print.h"
#include "terminal_text.h"

#if UMRECHNEN_GNOME_FORMATS
#include "gnome_formats.h"
#endif

namespace umrechnen {
namespace {

// The separator as the engine needs it: one Windows-1252 character that is
// no digit. Anything else is a usage error.
bool UseSeparator(std::string_view given, const TerminalText& terminal) {
  const umr::Cp1252Text text = terminal.ToEngine(given);
  const std::string& bytes = text.Bytes();
  // 0x81 stands for a character Windows-1252 lacks.
  if (bytes.size() != 1 || bytes[0] == '\x81' || (bytes[0] >= '0' && bytes[0] <= '9')) return false;
  umr::SetDecimalSeparator(bytes[0]);
  return true;
}

int PrintPairs(const TerminalText& terminal) {
  std::string rows;
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i) rows.append(PairRow(i)).append("\n");
  Print(stdout, terminal.FromEngine(rows));
  return kExitConverted;
}

// The usage error for a PAIR that names no single pair, with the candidates:
// the matching pairs, or all of them when none matches.
int PairError(const std::string& pair, const std::vector<std::size_t>& matches,
              const TerminalText& terminal) {
  std::string message = terminal.FromUtf8(matches.empty() ? "unbekanntes Paar \"" : "mehrdeutiges Paar \"");
  message.append(pair).append(terminal.FromUtf8(matches.empty() ? "\"; die Paare sind:" : "\" passt zu:"));
  std::string rows;
  const auto add_row = [&rows](std::size_t i) { rows.append("\n  ").append(PairRow(i)); };
  if (matches.empty()) {
    for (std::size_t i = 0; i < umr::PairTable.size(); ++i) add_row(i);
  } else {
    for (const std::size_t i : matches) add_row(i);
  }
  message += terminal.FromEngine(rows);
  return UsageError(message, terminal);
}

int ConvertOne(const Options& options, const TerminalText& terminal) {
  const std::vector<std::size_t> matches = PairsNamedBy(terminal.ToEngine(options.pair).Bytes());
  if (matches.size() != 1) return PairError(options.pair, matches, terminal);
  const umr::ConversionPair& pair = umr::PairTable[matches.front()];

  const umr::Cp1252Text value = terminal.ToEngine(options.value);
  bool failed = false;
  const umr::NumberText result =
      umr::Rechne(value.Bytes(), options.back ? pair.back : pair.forward,
                  [&](std::string_view message) {
                    failed = true;
                    Print(stderr, terminal.FromEngine(value, message) + "\n");
                  });
  if (failed) return kExitFailed;
  Print(stdout, terminal.FromEngine(result.View()) + "\n");
  return kExitConverted;
}

int Run(int argc, char** argv) {
  umr::SetEngineArithmeticMode();
  // Only the character set: numbers never go through the C library's locale.
  std::setlocale(LC_CTYPE, "");
  const TerminalText terminal = TerminalText::FromLocale();

  const std::variant<Options, int> parsed = ParseCommandLine(argc, argv, terminal);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);

  if (options.separator) {
    if (!UseSeparator(*options.separator, terminal)) {
      return UsageError(terminal.FromUtf8("--separator braucht genau ein Zeichen aus "
                                          "Windows-1252, das keine Ziffer ist"),
                        terminal);
    }
  } else {
    // The same source as the window's: LC_ALL, GNOME's formats setting
    // (where the build has it), LC_NUMERIC, LANG.
#if UMRECHNEN_GNOME_FORMATS
    umr::platform::UseGnomeFormatsSetting();
#endif
    umr::RefreshNumberSettings();
  }
  if (options.mode == Mode::kList) return PrintPairs(terminal);
  if (options.mode == Mode::kBatch) return RunBatch(STDIN_FILENO, stdout, stderr, terminal);
  return ConvertOne(options, terminal);
}

}  // namespace
}  // namespace umrechnen

int main(int argc, char** argv) {
  const int status = umrechnen::Run(argc, argv);
  // Output that never arrived is a failure, whatever else went right.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("umrechnen: Schreibfehler\n", stderr);
    return umrechnen::kExitFailed;
  }
  return status;
}

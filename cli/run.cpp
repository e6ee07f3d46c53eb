// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run.h"

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arithmetic_mode.h"
#include "batch.h"
#include "command_line.h"
#include "conversion.h"
#include "exit_status.h"
#include "io_error_reason.h"
#include "number_text.h"
#include "pair_choice.h"
#include "pair_error.h"
#include "pair_list.h"
#include "print.h"
#include "separator_rule.h"
#include "terminal_text.h"
#include "usage_error.h"

namespace umrechnen {
namespace {

// The separator as the engine needs it: one Windows-1252 character that
// CheckSeparator takes. Anything else is a usage error, which names the
// option as `name` wrote it. Gives that error's status, or nothing once the
// engine has the separator.
std::optional<int> UseSeparator(std::string_view given, std::string_view name,
                                const TerminalText& terminal) {
  const std::string bytes = terminal.ToEngine(given);
  const std::string quoted = QuotedArgument(given, terminal);
  const auto refuse = [&](std::string_view why) {
    return UsageError(terminal.FromUtf8(std::string(name) + ": ") + quoted + terminal.FromUtf8(why),
                      terminal);
  };
  if (bytes.size() != 1) {
    return UsageError(terminal.FromUtf8(std::string(name) +
                                        " braucht genau ein Zeichen aus Windows-1252, nicht ") +
                          quoted,
                      terminal);
  }
  switch (CheckSeparator(bytes[0])) {
    case SeparatorProblem::kNotWindows1252: return refuse(" ist kein Zeichen aus Windows-1252");
    case SeparatorProblem::kControl:
      return refuse(" ist ein Steuerzeichen und kann kein Dezimalzeichen sein");
    case SeparatorProblem::kPartOfNumbers:
      return refuse(" ist Teil von Zahlen und kann kein Dezimalzeichen sein");
    case SeparatorProblem::kInvisible:
      return refuse(" zeigt sich als Leerraum oder gar nicht und kann kein Dezimalzeichen sein");
    case SeparatorProblem::kNone: break;
  }
  umr::SetDecimalSeparator(bytes[0]);
  return std::nullopt;
}

int PrintPairs(const TerminalText& terminal) {
  std::string rows = PairHeading() + "\n";
  for (std::size_t i = 0; i < umr::PairTable.size(); ++i) rows.append(PairRow(i)).append("\n");
  Print(stdout, terminal.FromEngine(rows));
  return kExitAnswered;
}

// The conversion that the leading words of `words` name, and how many words
// that took; or the status of the usage error reported.
std::variant<PairChoice, int> ChooseConversion(const std::vector<std::string>& words, bool back,
                                               const TerminalText& terminal) {
  std::vector<std::string> names;  // the leading words in Windows-1252, enough to name a conversion
  for (std::size_t i = 0; i < std::min<std::size_t>(words.size(), 3); ++i) {
    names.push_back(terminal.UnitWordToEngine(words[i]));
  }
  const PairChoice choice = ChoosePair(names, back);
  if (choice.problem != PairChoice::Problem::kNone) return PairError(choice, words, terminal);
  return choice;
}

int Batch(const Options& options, const TerminalText& terminal) {
  if (options.words.empty()) return RunBatch(STDIN_FILENO, stdout, stderr, terminal);
  const std::variant<PairChoice, int> chosen =
      ChooseConversion(options.words, options.back, terminal);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const PairChoice& choice = std::get<PairChoice>(chosen);
  if (choice.words_used < options.words.size()) {
    return UsageError(terminal.FromUtf8("zu --batch gehört kein WERT: ") +
                          QuotedArgument(options.words[choice.words_used], terminal),
                      terminal);
  }
  return RunBatch(STDIN_FILENO, stdout, stderr, terminal, choice.code);
}

int Convert(const Options& options, const TerminalText& terminal) {
  const std::variant<PairChoice, int> chosen =
      ChooseConversion(options.words, options.back, terminal);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const PairChoice& choice = std::get<PairChoice>(chosen);
  if (choice.words_used == options.words.size())
    return UsageError(terminal.FromUtf8("WERT fehlt"), terminal);

  int status = kExitConverted;
  for (std::size_t i = choice.words_used; i < options.words.size(); ++i) {
    const umr::RechneOutcome outcome = umr::RechneText(terminal, options.words[i], choice.code);
    if (!outcome.Converted()) {
      // What is converted so far comes first, as the values were given.
      if (!Flushed(stdout)) break;
      Print(stderr, "umrechnen: " + std::string(outcome.Text()) + "\n");
      status = kExitFailed;
      continue;
    }
    // The first failed write (a full disk, a reader gone while SIGPIPE is
    // ignored) ends the run; Run tells it once.
    if (!Print(stdout, std::string(outcome.Text()) + "\n")) break;
  }
  return status;
}

// Does what the command line asks; returns the exit status.
int Answer(int argc, char** argv, const TerminalText& terminal) {
  const std::variant<Options, int> parsed = ParseCommandLine(argc, argv, terminal);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);

  if (options.separator) {
    if (const std::optional<int> refused =
            UseSeparator(*options.separator, options.separator_name, terminal)) {
      return *refused;
    }
  } else {
    // The shell's choice, in the POSIX order: LC_ALL, LC_NUMERIC, LANG. The
    // desktop's Formats setting is the window's source, not the shell's.
    umr::RefreshDecimalSeparator();
  }
  if (options.mode == Mode::kList) return PrintPairs(terminal);
  if (options.mode == Mode::kBatch) return Batch(options, terminal);
  return Convert(options, terminal);
}

}  // namespace

int Run(int argc, char** argv) {
  umr::SetEngineArithmeticMode();
  // The character set, and the language of the C library's texts; numbers
  // never go through its locale. Its one text shown is strerror's, the
  // reason of a read or write error the program has no words of its own for
  // (IoErrorReason): German on a German system, like the rest.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  const TerminalText terminal = TerminalText::FromLocale();
  const int status = Answer(argc, argv, terminal);
  // Output that never arrived is a failure, whatever else went right; it is
  // told here only, once.
  if (!Flushed(stdout)) {
    Print(stderr, IoErrorMessage(StdoutWriteError(), Transfer::kWrite, terminal));
    return kExitFailed;
  }
  return status;
}

}  // namespace umrechnen

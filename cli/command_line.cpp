// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <getopt.h>

#include <string>
#include <vector>

#include "exit_status.h"
#include "help_text.h"
#include "print.h"
#include "usage_error.h"

namespace umrechnen {
namespace {

// What getopt_long returns for each option: its short name where it has
// one.
enum OptionCode : int {
  kBack = 'b',
  kHelp = 'h',
  kList = 'l',
  kSeparator = 's',
  kBatch = 0x100,  // long names only
  kVersion,
};

// '+': no reordering (the loop below hands getopt_long option arguments
// only); ':': a missing value comes back as ':', and getopt_long prints
// nothing of its own.
constexpr char kShortOptions[] = "+:bhls:";
constexpr option kLongOptions[] = {
    {"back", no_argument, nullptr, kBack},
    {"batch", no_argument, nullptr, kBatch},
    {"help", no_argument, nullptr, kHelp},
    {"list", no_argument, nullptr, kList},
    {"separator", required_argument, nullptr, kSeparator},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

const option* LongOptionNamed(std::string_view name) {
  for (const option& o : kLongOptions) {
    if (o.name != nullptr && name == o.name) return &o;
  }
  return nullptr;
}

// An argument that starts with '-' and a letter, or with "--", was meant as
// an option; anything else, "-40", "-.5", "-" included, is PAIR or VALUE.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char c = arg[1];
  return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The name of a long option as written, "--name" of "--name=value".
std::string_view LongNameOf(std::string_view arg) {
  return arg.substr(2, arg.find('=') - 2);
}

// Whether `arg` starts with an option of the program: "--name",
// "--name=value", or '-' and one of the short names.
bool NamesAnOption(std::string_view arg) {
  if (arg.starts_with("--")) return arg.size() > 2 && LongOptionNamed(LongNameOf(arg)) != nullptr;
  return arg.size() >= 2 && arg[0] == '-' && arg[1] != ':' &&
         std::string_view(kShortOptions).find(arg[1]) != std::string_view::npos;
}

// Whether the argument after argv[i] can be an option's value: an option or
// "--" there is taken for none, as no character is written so.
bool ValueFollows(int argc, char** argv, int i) {
  if (i + 1 >= argc) return false;
  const std::string_view next = argv[i + 1];
  return next != "--" && !NamesAnOption(next);
}

// An option given more than once is named as it was written first.
void KeepFirst(std::string& first, const std::string& name) {
  if (first.empty()) first = name;
}

// The options as given, each named as the user first wrote it.
struct Given {
  std::string back;
  std::string list;
  std::string batch;
  bool help = false;
  bool version = false;
  std::string unknown;  // the first argument that names no option
};

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, char** argv, const TerminalText& terminal) {
  Options options;
  Given given;
  std::vector<std::string> positionals;
  // Something wrong with how an option is written ends the reading at
  // once: it is told before anything else.
  const auto wrong = [&terminal](const std::string& utf8) {
    return UsageError(terminal.FromUtf8(utf8), terminal);
  };

  opterr = 0;
  optind = 1;
  while (optind < argc) {
    const int element = optind;
    const std::string_view arg = argv[element];
    if (arg == "--") {
      positionals.insert(positionals.end(), argv + element + 1, argv + argc);
      break;
    }
    if (!LooksLikeOption(arg)) {
      positionals.emplace_back(arg);
      ++optind;
      continue;
    }
    if (arg.starts_with("--")) {
      // getopt_long would also take an unambiguous abbreviation, and tell a
      // flag's "=value" and a missing value apart less exactly than this.
      const std::string_view name = LongNameOf(arg);
      const option* known = LongOptionNamed(name);
      if (known == nullptr) {
        if (given.unknown.empty()) given.unknown = arg;
        ++optind;
        continue;
      }
      const std::string written = "--" + std::string(name);
      const std::size_t equals = arg.find('=');
      if (known->has_arg == no_argument && equals != std::string_view::npos)
        return wrong("zu " + written + " gehört kein Wert");
      if (known->has_arg == required_argument &&
          (equals == std::string_view::npos ? !ValueFollows(argc, argv, element)
                                            : equals + 1 == arg.size())) {
        return wrong("zu " + written + " fehlt das Zeichen Z");
      }
    }
    // One argument: a long option, or short ones bundled ("-bs,": -b, then
    // -s with ","), one letter a call.
    std::string previous;  // the short option before this one in the bundle
    for (std::size_t letter = 1; optind == element; ++letter) {
      int index = -1;
      const int code = getopt_long(argc, argv, kShortOptions, kLongOptions, &index);
      // The option as written: its long name, or '-' and its letter.
      const std::string name = index >= 0 ? "--" + std::string(kLongOptions[index].name)
                                          : "-" + std::string(1, static_cast<char>(code));
      switch (code) {
        case kBack: KeepFirst(given.back, name); break;
        case kList: KeepFirst(given.list, name); break;
        case kBatch: KeepFirst(given.batch, name); break;
        case kHelp: given.help = true; break;
        case kVersion: given.version = true; break;
        case kSeparator:
          if (index < 0 && optind == element + 2 && !ValueFollows(argc, argv, element))
            return wrong("zu " + name + " fehlt das Zeichen Z");
          if (options.separator) return wrong(name + " ist mehrfach angegeben");
          options.separator = optarg;
          options.separator_name = name;
          break;
        case ':':  // only -s can miss its value: --separator's is checked above
          return wrong("zu -" + std::string(1, static_cast<char>(optopt)) + " fehlt das Zeichen Z");
        default:  // '?': a letter that names no option
          if (optopt == '=' && !previous.empty())
            return wrong("zu " + previous + " gehört kein Wert");
          if (given.unknown.empty()) given.unknown = "-" + std::string(arg.substr(letter));
          // The rest of the bundle is part of the unknown option; a value
          // that a letter in it took from the next argument is none.
          while (optind == element) getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
          optind = element + 1;
          break;
      }
      previous = name;
    }
  }

  if (given.version) {
    Print(stdout, std::string("umrechnen ") + UMRECHNEN_VERSION + "\n");
    return kExitAnswered;
  }
  if (given.help) {
    Print(stdout, terminal.FromUtf8(HelpText()));
    return kExitAnswered;
  }
  if (!given.list.empty() && !(given.batch.empty() && given.back.empty())) {
    // Named in the order the usage lines show them.
    return wrong(given.list + " und " + (given.batch.empty() ? given.back : given.batch) +
                 " gehen nicht zusammen");
  }
  if (!given.unknown.empty()) {
    return UsageError(
        terminal.FromUtf8("unbekannte Option ") + QuotedArgument(given.unknown, terminal),
        terminal);
  }
  options.back = !given.back.empty();

  if (!given.list.empty()) {
    options.mode = Mode::kList;
    if (!positionals.empty()) {
      return UsageError(terminal.FromUtf8("zu --list gehört kein PAAR und kein WERT: ") +
                            QuotedArgument(positionals.front(), terminal),
                        terminal);
    }
    return options;
  }
  if (!given.batch.empty()) {
    // Without PAAR the lines name their formulas: there is nothing to turn.
    options.mode = Mode::kBatch;
    if (options.back && positionals.empty())
      return wrong(given.back + " braucht zu " + given.batch + " ein PAAR");
    options.words = std::move(positionals);
    return options;
  }
  if (positionals.empty()) return wrong("PAAR und WERT fehlen");
  options.words = std::move(positionals);
  return options;
}

}  // namespace umrechnen

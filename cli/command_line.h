// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of umrechnen: what to do, with which texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "terminal_text.h"

namespace umrechnen {

enum class Mode { kConvert, kList, kBatch };

// Texts as the terminal gave them.
struct Options {
  Mode mode = Mode::kConvert;
  bool back = false;
  std::optional<std::string> separator;
  std::string separator_name;  // as written: "-s" or "--separator"
  // kConvert: the words that name the conversion, then the values; never
  // empty. kBatch: the words that name the conversion of every line, or
  // none when the lines name it.
  std::vector<std::string> words;
};

// The options to run with, or the exit status when the command line has
// been dealt with already: help or version printed, or a usage error
// reported.
std::variant<Options, int> ParseCommandLine(int argc, char** argv, const TerminalText& terminal);

}  // namespace umrechnen

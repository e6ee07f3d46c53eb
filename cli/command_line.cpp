// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <vector>

#include "exit_status.h"
#include "print.h"
#include "visible_text.h"

namespace umrechnen {
namespace {

// UTF-8 like every text of the program's own; printed in the terminal's set.
constexpr std::string_view kUsage =
    "Aufruf: umrechnen [--back] [--separator Z] [--] PAAR WERT...\n"
    "        umrechnen [--separator Z] [--] EINHEIT [[in|nach] EINHEIT] WERT...\n"
    "        umrechnen --list\n"
    "        umrechnen --batch [--separator Z] < EINGABE\n"
    "        umrechnen --batch [--back] [--separator Z] [--] PAAR < EINGABE\n"
    "        umrechnen --batch [--separator Z] [--] EINHEIT [[in|nach] EINHEIT]\n"
    "                  < EINGABE\n";

constexpr std::string_view kDescription =
    "Rechnet jeden WERT um und gibt je Ergebnis eine Zeile aus: mit PAAR von\n"
    "der linken Einheit des Paares in die rechte (mit --back umgekehrt), mit\n"
    "einer EINHEIT aus ihr in die andere Einheit ihres Paares, mit zwei\n"
    "Einheiten von der ersten in die zweite.";

constexpr std::string_view kFooter =
    "PAAR ist die Nummer 1 bis 8 aus --list oder die Beschriftung eines Paares\n"
    "(\"Celsius - Fahrenheit\"). EINHEIT ist die Einheit der Werte, als Zeichen\n"
    "oder Wort aus --list (\"kelvin\", \"°F\", \"km\", \"euro\", \"sfr\"):\n"
    "\"umrechnen kelvin 300\" rechnet 300 K in °C um, \"umrechnen celsius kelvin\n"
    "100\" 100 °C in K. Gehört eine Einheit zu mehreren Paaren (\"celsius\",\n"
    "\"sfr\"), braucht es die zweite. Leerzeichen und Bindestriche zählen nicht,\n"
    "Groß- und Kleinschreibung nur, wo sie zwei Einheiten unterscheidet: \"m\" ist\n"
    "Meter, \"M\" (auch \"mi\", \"meile\", \"meilen\") Meilen.\n"
    "\n"
    "WERT darf mit '-' beginnen (\"-40\"); nach \"--\" ist jedes Argument PAAR,\n"
    "EINHEIT oder WERT. Ein Argument aus '-' und einem Buchstaben ist eine Option.\n"
    "\n"
    "--batch liest Zeilen CODE<Tab>TEXT und schreibt je Zeile das Ergebnis, nach\n"
    "einem Fehler eine leere Zeile; die Meldungen gehen nach stderr und nennen\n"
    "die Zeile. CODE ist die Formel einer Richtung eines Paares, wie --list sie\n"
    "in den Spalten \"CODE hin\" und \"CODE zurück\" zeigt, nicht die Nummer des\n"
    "Paares. Mit PAAR oder EINHEIT (wie oben) ist jede Zeile ein Wert dieses\n"
    "Paares. Zeilenenden CR LF und eine Byte-Order-Mark am Anfang sind erlaubt,\n"
    "eine Zeile darf beliebig lang sein.\n"
    "\n"
    "Z ist ein Zeichen aus Windows-1252, das nicht zu Zahlen gehört und kein\n"
    "Steuerzeichen ist (keine Ziffer, kein Leerzeichen oder Tab, nicht + - E e)\n"
    "und sich nicht als Leerraum oder gar nicht zeigt (kein geschütztes\n"
    "Leerzeichen, kein weiches Trennzeichen).\n"
    "Ohne --separator gilt das Dezimalzeichen der Shell: LC_ALL, sonst\n"
    "LC_NUMERIC, sonst LANG.\n"
    "\n"
    "Meldungen zitieren höchstens 100 Zeichen eines Textes und zeigen\n"
    "Steuerzeichen als \\t, \\n, \\r oder \\xHH, Bytes, die kein Zeichen sind, als\n"
    "\\xHH, Formatzeichen (Unicode Cf: Richtungszeichen, unsichtbare Zeichen,\n"
    "weiches Trennzeichen), Zeilen- und Absatztrenner als \\u{HHHH}.\n"
    "\n"
    "Exit-Status: 0 alles umgerechnet, 1 eine Umrechnung, das Lesen oder das\n"
    "Schreiben fehlgeschlagen oder zu wenig Speicher, 2 Aufruf fehlerhaft.";

// The help in the program's own layout, the same bytes whatever CLI11's
// version lays out (2.6 writes "-h,  --help" and a blank at the end of each
// option and footer line): the usage lines, what the program does, one line
// for each option with the name of its argument, then the footer.
class HelpLayout : public CLI::FormatterBase {
 public:
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
    std::string help(kUsage);
    help.append("\n").append(kDescription).append("\n\nOptionen:\n");
    for (const std::string_view name : kOptionOrder) {
      if (const CLI::Option* option = app->get_option_no_throw(std::string(name)))
        help += OptionLine(*option);
    }
    return help.append("\n").append(kFooter).append("\n");
  }

 private:
  // The column where the descriptions start, after two blanks of indent.
  static constexpr std::size_t kNameWidth = 20;
  static constexpr std::string_view kOptionOrder[] = {"--help", "--version", "--back",
                                                      "--list", "--batch",   "--separator"};

  // "  -s,--separator Z    Dezimalzeichen ..."
  static std::string OptionLine(const CLI::Option& option) {
    std::string names;
    for (const std::string& name : option.get_snames())
      names.append(names.empty() ? "" : ",").append("-" + name);
    for (const std::string& name : option.get_lnames())
      names.append(names.empty() ? "" : ",").append("--" + name);
    if (option.get_items_expected_max() > 0) names.append(" ").append(option.get_type_name());
    names.append(names.size() < kNameWidth ? kNameWidth - names.size() : 2, ' ');
    return "  " + names + option.get_description() + "\n";
  }
};

// An argument that starts with '-' and a letter, or with "--", was meant as
// an option; anything else, "-40", "-.5", "-" included, is PAIR or VALUE.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char c = arg[1];
  return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// As CLI11 decides it: a flag expects no item.
bool TakesValue(const CLI::Option* option) {
  return option->get_items_expected_max() > 0;
}

// The option of `app` that `arg` names by itself, if any: "--name", "-x" or
// the first letter of a bundle.
const CLI::Option* OptionNamedBy(const CLI::App& app, const std::string& arg) {
  std::string name;
  std::string rest;
  if (CLI::detail::split_long(arg, name, rest)) return app.get_option_no_throw("--" + name);
  if (CLI::detail::split_short(arg, name, rest)) return app.get_option_no_throw("-" + name);
  return nullptr;
}

// One option of the command line, named as the user wrote it.
struct Written {
  const CLI::Option* option;
  std::string name;            // "-s", "--separator"
  bool flag_value = false;     // a flag given "=VALUE"
  bool missing_value = false;  // an option that takes a value, without one
};

// The options of `args` in their order, split as CLI11 splits them: long
// ones at '=', short ones bundled ("-bs,": -b, then -s with ","), an
// option's value from its own argument or the next one. Stops at "--";
// skips what names no option of `app` (CLI11 leaves that among the extras).
// A value that is an option itself, or "--", is taken for none: no
// character is written so.
std::vector<Written> WrittenOptions(const CLI::App& app, const std::vector<std::string>& args) {
  std::vector<Written> written;
  const auto value_follows = [&](std::size_t i) {
    return i + 1 < args.size() && args[i + 1] != "--" && OptionNamedBy(app, args[i + 1]) == nullptr;
  };
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    std::string name;
    std::string value;
    if (CLI::detail::split_long(args[i], name, value)) {
      const CLI::Option* option = app.get_option_no_throw("--" + name);
      if (option == nullptr) continue;
      const bool has_value = args[i].find('=') != std::string::npos;
      Written w{option, "--" + name};
      if (!TakesValue(option)) {
        w.flag_value = has_value;
      } else if (has_value) {
        w.missing_value = value.empty();
      } else if (value_follows(i)) {
        ++i;
      } else {
        w.missing_value = true;
      }
      written.push_back(w);
      continue;
    }
    std::string rest;
    std::string bundle = args[i];
    while (CLI::detail::split_short(bundle, name, rest)) {
      const CLI::Option* option = app.get_option_no_throw("-" + name);
      if (option == nullptr) break;
      Written w{option, "-" + name};
      if (TakesValue(option)) {
        if (rest.empty()) {
          if (value_follows(i)) {
            ++i;
          } else {
            w.missing_value = true;
          }
        }
        written.push_back(w);
        break;
      }
      // CLI11 reads "-b=1" as -b and a bundle "-=1"
      w.flag_value = rest.starts_with('=');
      written.push_back(w);
      if (w.flag_value) break;
      bundle = "-" + rest;
    }
  }
  return written;
}

// What is wrong with the options as written, in their order: a flag with a
// value, an option without its value, an option with a value given twice.
// Empty when nothing is.
std::string WrittenProblem(const std::vector<Written>& written) {
  for (std::size_t i = 0; i < written.size(); ++i) {
    const Written& w = written[i];
    if (w.flag_value) return "zu " + w.name + " gehört kein Wert";
    if (w.missing_value) return "zu " + w.name + " fehlt das Zeichen Z";
    if (TakesValue(w.option)) {
      for (std::size_t k = 0; k < i; ++k) {
        if (written[k].option == w.option) return w.name + " ist mehrfach angegeben";
      }
    }
  }
  return {};
}

// How `option` was first written, empty when it was not.
std::string NameAsWritten(const std::vector<Written>& written, const CLI::Option* option) {
  for (const Written& w : written) {
    if (w.option == option) return w.name;
  }
  return {};
}

}  // namespace

std::string QuotedArgument(std::string_view text, const TerminalText& terminal) {
  return "\"" + VisibleText(text, terminal) + "\"";
}

int UsageError(std::string_view message, const TerminalText& terminal) {
  std::string text = "umrechnen: ";
  text.append(message).append("\n");
  text += terminal.FromUtf8(std::string(kUsage) + "Mehr mit: umrechnen --help\n");
  Print(stderr, text);
  return kExitUsage;
}

std::variant<Options, int> ParseCommandLine(int argc, char** argv, const TerminalText& terminal) {
  Options options;
  CLI::App app("", "umrechnen");
  app.formatter(std::make_shared<HelpLayout>());
  // PAIR and VALUE are picked from the extras: CLI11 would take a value like
  // "-.5" for an unknown option, and so lose it from its place.
  app.allow_extras();
  app.set_help_flag("-h,--help", "Zeigt diese Hilfe");
  app.set_version_flag("--version", std::string("umrechnen ") + UMRECHNEN_VERSION,
                       "Zeigt die Version");
  CLI::Option* back =
      app.add_flag("-b,--back", options.back, "Rechnet von der rechten Einheit in die linke");
  bool list_wanted = false;
  bool batch_wanted = false;
  CLI::Option* list = app.add_flag("-l,--list", list_wanted,
                                   "Zeigt die Paare: Nummer, Beschriftung, Einheiten, CODE");
  CLI::Option* batch =
      app.add_flag("--batch", batch_wanted, "Rechnet jede Zeile von stdin um (mit CODE oder PAAR)");
  CLI::Option* separator = app.add_option("-s,--separator", options.separator,
                                          "Dezimalzeichen Z statt des Zeichens des Benutzers")
                               ->type_name("Z");
  list->excludes(back)->excludes(batch);

  // CLI11's own order: the arguments from last to first.
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<Written> written = WrittenOptions(app, args);
  std::reverse(args.begin(), args.end());
  std::string failure;
  std::string answer;  // help or version
  try {
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    answer = terminal.FromUtf8(app.help());
  } catch (const CLI::CallForVersion& version) {
    answer = std::string(version.what()) + "\n";
  } catch (const CLI::ExcludesError&) {
    // Name the two modes that clash, in the order the usage lines show them.
    std::vector<std::string> given;
    for (const CLI::Option* mode : {list, batch, back}) {
      if (std::string name = NameAsWritten(written, mode); !name.empty())
        given.push_back(std::move(name));
    }
    failure = given.size() < 2 ? "diese Optionen gehen nicht zusammen"
                               : given[0] + " und " + given[1] + " gehen nicht zusammen";
  } catch (const CLI::ParseError&) {
    // CLI11 raises ArgumentMismatch for the problems WrittenProblem names,
    // in its own English and with the option's long name only.
    failure = "der Aufruf ist fehlerhaft";
  }
  // Some of these CLI11 takes for something else: "-b=1" for -b and a
  // bundle "-=1", "-s --help" for "--help" as the separator, "--separator= 3"
  // for "3" as the separator.
  if (const std::string problem = WrittenProblem(written); !problem.empty()) {
    return UsageError(terminal.FromUtf8(problem), terminal);
  }
  if (!failure.empty()) return UsageError(terminal.FromUtf8(failure), terminal);
  if (!answer.empty()) {
    Print(stdout, answer);
    return kExitAnswered;
  }
  if (options.separator) options.separator_name = NameAsWritten(written, separator);

  std::vector<std::string> positionals;
  bool after_mark = false;
  for (std::string& arg : app.remaining()) {
    if (!after_mark && arg == "--") {
      after_mark = true;
    } else if (!after_mark && LooksLikeOption(arg)) {
      return UsageError(terminal.FromUtf8("unbekannte Option ") + QuotedArgument(arg, terminal),
                        terminal);
    } else {
      positionals.push_back(std::move(arg));
    }
  }

  if (list_wanted) {
    options.mode = Mode::kList;
    if (!positionals.empty()) {
      return UsageError(terminal.FromUtf8("zu --list gehört kein PAAR und kein WERT: ") +
                            QuotedArgument(positionals.front(), terminal),
                        terminal);
    }
    return options;
  }
  if (batch_wanted) {
    // Without PAAR the lines name their formulas: there is nothing to turn.
    options.mode = Mode::kBatch;
    if (options.back && positionals.empty()) {
      return UsageError(terminal.FromUtf8(NameAsWritten(written, back) + " braucht zu " +
                                          NameAsWritten(written, batch) + " ein PAAR"),
                        terminal);
    }
    options.words = std::move(positionals);
    return options;
  }
  if (positionals.empty()) return UsageError(terminal.FromUtf8("PAAR und WERT fehlen"), terminal);
  options.words = std::move(positionals);
  return options;
}

}  // namespace umrechnen

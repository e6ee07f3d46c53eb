// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>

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
    "        umrechnen --batch [--separator Z] < EINGABE\n";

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
    "\"sfr\"), braucht es die zweite. Groß- und Kleinschreibung, Leerzeichen und\n"
    "Bindestriche zählen nicht.\n"
    "\n"
    "WERT darf mit '-' beginnen (\"-40\"); nach \"--\" ist jedes Argument PAAR,\n"
    "EINHEIT oder WERT. Ein Argument aus '-' und einem Buchstaben ist eine Option.\n"
    "\n"
    "--batch liest Zeilen CODE<Tab>TEXT, CODE eine Formel von 0 bis 15 (gerade:\n"
    "hin, ungerade: zurück), und schreibt je Zeile das Ergebnis, nach einem\n"
    "Fehler eine leere Zeile; die Meldungen gehen nach stderr. Zeilenenden CR LF\n"
    "und eine Byte-Order-Mark am Anfang sind erlaubt.\n"
    "\n"
    "Z ist ein Zeichen aus Windows-1252, das nicht zu Zahlen gehört (keine\n"
    "Ziffer, kein Leerzeichen, nicht + - E e). Ohne --separator gilt das\n"
    "Dezimalzeichen der Shell: LC_ALL, sonst LC_NUMERIC, sonst LANG.\n"
    "\n"
    "Meldungen zitieren höchstens 100 Zeichen eines Textes und zeigen\n"
    "Steuerzeichen als \\t, \\n, \\r oder \\xHH.\n"
    "\n"
    "Exit-Status: 0 alles umgerechnet, 1 eine Umrechnung fehlgeschlagen,\n"
    "2 Aufruf fehlerhaft.";

// Usage lines first, then what the program does; exclusions between options
// show in the usage lines already.
class Formatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override {
    return std::string(kUsage) + "\n" + std::string(kDescription) + "\n";
  }
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_type_size() != 0 ? " " + option->get_type_name() : std::string();
  }
};

// An argument that starts with '-' and a letter, or with "--", was meant as
// an option; anything else, "-40", "-.5", "-" included, is PAIR or VALUE.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char c = arg[1];
  return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What CLI11 would report in English, found first and said in German: a
// value given to a flag, --separator without its character or more than
// once. Looks at the arguments before "--" only. Empty when none applies.
std::string ArgumentProblem(int argc, char** argv) {
  int separators = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    for (const std::string_view flag : {"--back", "--list", "--batch", "--help", "--version"}) {
      if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=') {
        return "zu " + std::string(flag) + " gehört kein Wert";
      }
    }
    if (arg == "-s" || arg == "--separator") {
      if (i + 1 == argc) return "zu --separator fehlt das Zeichen Z";
      ++separators;
      ++i;
    } else if (arg.starts_with("--separator=") || (arg.starts_with("-s") && !arg.starts_with("--"))) {
      ++separators;
    }
  }
  if (separators > 1) return "--separator ist mehrfach angegeben";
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
  app.formatter(std::make_shared<Formatter>());
  app.get_formatter()->column_width(22);
  app.option_defaults()->group("Optionen");
  app.footer(std::string(kFooter));
  // PAIR and VALUE are picked from the extras: CLI11 would take a value like
  // "-.5" for an unknown option, and so lose it from its place.
  app.allow_extras();
  app.set_help_flag("-h,--help", "Zeigt diese Hilfe");
  app.set_version_flag("--version", std::string("umrechnen ") + UMRECHNEN_VERSION,
                       "Zeigt die Version");
  CLI::Option* back = app.add_flag("-b,--back", options.back,
                                   "Rechnet von der rechten Einheit in die linke");
  bool list_wanted = false;
  bool batch_wanted = false;
  CLI::Option* list = app.add_flag("-l,--list", list_wanted,
                                   "Zeigt die Paare: Nummer, Beschriftung, Einheiten");
  CLI::Option* batch = app.add_flag("--batch", batch_wanted,
                                    "Rechnet Zeilen CODE<Tab>TEXT von stdin um");
  app.add_option("-s,--separator", options.separator,
                 "Dezimalzeichen Z statt des Zeichens des Benutzers")
      ->type_name("Z");
  list->excludes(back)->excludes(batch);
  batch->excludes(back);

  if (const std::string problem = ArgumentProblem(argc, argv); !problem.empty()) {
    return UsageError(terminal.FromUtf8(problem), terminal);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    Print(stdout, terminal.FromUtf8(app.help()));
    return kExitConverted;
  } catch (const CLI::CallForVersion& version) {
    Print(stdout, std::string(version.what()) + "\n");
    return kExitConverted;
  } catch (const CLI::ExcludesError&) {
    // Name the two modes that clash, in the order the usage lines show them.
    std::vector<std::string_view> given;
    if (list->count() > 0) given.push_back("--list");
    if (batch->count() > 0) given.push_back("--batch");
    if (back->count() > 0) given.push_back("--back");
    if (given.size() < 2) return UsageError(terminal.FromUtf8("diese Optionen gehen nicht zusammen"), terminal);
    return UsageError(std::string(given[0]) + " und " + std::string(given[1]) + " gehen nicht zusammen",
                      terminal);
  } catch (const CLI::ParseError&) {
    // Every case CLI11 can raise here is caught above or by ArgumentProblem;
    // its English text is no message for this program's users.
    return UsageError(terminal.FromUtf8("der Aufruf ist fehlerhaft"), terminal);
  }

  std::vector<std::string> positionals;
  bool after_mark = false;
  for (std::string& arg : app.remaining()) {
    if (!after_mark && arg == "--") {
      after_mark = true;
    } else if (!after_mark && LooksLikeOption(arg)) {
      return UsageError(terminal.FromUtf8("unbekannte Option ") + QuotedArgument(arg, terminal), terminal);
    } else {
      positionals.push_back(std::move(arg));
    }
  }

  if (list_wanted || batch_wanted) {
    options.mode = list_wanted ? Mode::kList : Mode::kBatch;
    if (!positionals.empty()) {
      return UsageError(terminal.FromUtf8("zu --list und --batch gehört kein PAAR und kein WERT: ") +
                            QuotedArgument(positionals.front(), terminal),
                        terminal);
    }
    return options;
  }
  if (positionals.empty()) return UsageError(terminal.FromUtf8("PAAR und WERT fehlen"), terminal);
  options.words = std::move(positionals);
  return options;
}

}  // namespace umrechnen

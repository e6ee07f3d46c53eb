// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <vector>

#include "exit_status.h"
#include "print.h"

namespace umrechnen {
namespace {

// UTF-8 like every text of the program's own; printed in the terminal's set.
constexpr std::string_view kUsage =
    "Aufruf: umrechnen [--back] [--separator Z] [--] PAAR WERT\n"
    "        umrechnen --list\n"
    "        umrechnen --batch [--separator Z] < EINGABE\n";

constexpr std::string_view kDescription =
    "Rechnet WERT von der linken Einheit des Paares PAAR in die rechte um\n"
    "(mit --back umgekehrt) und gibt das Ergebnis aus.";

constexpr std::string_view kFooter =
    "PAAR ist die Nummer 1 bis 8 aus --list, die Beschriftung eines Paares\n"
    "(\"Celsius - Fahrenheit\"), ein Wort daraus oder eine Einheit, sofern sie\n"
    "genau ein Paar bezeichnen (\"fahrenheit\", \"euro\", \"km\", \"dm\");\n"
    "Groß- und Kleinschreibung, Leerzeichen und Bindestriche zählen nicht.\n"
    "\n"
    "WERT darf mit '-' beginnen (\"-40\"); nach \"--\" ist jedes Argument PAAR\n"
    "oder WERT. Ein Argument aus '-' und einem Buchstaben ist eine Option.\n"
    "\n"
    "--batch liest Zeilen CODE<Tab>TEXT, CODE eine Formel von 0 bis 15 (gerade:\n"
    "hin, ungerade: zurück), und schreibt je Zeile das Ergebnis, nach einem\n"
    "Fehler eine leere Zeile; die Meldungen gehen nach stderr.\n"
    "\n"
    "Ohne --separator gilt das Dezimalzeichen des Benutzers (LC_ALL,\n"
    "LC_NUMERIC, LANG).\n"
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

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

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
  for (CLI::Option* flag : {back, list, batch}) flag->disable_flag_override();  // no --back=false
  list->excludes(back)->excludes(batch);
  batch->excludes(back);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    Print(stdout, terminal.FromUtf8(app.help()));
    return kExitConverted;
  } catch (const CLI::CallForVersion& version) {
    Print(stdout, std::string(version.what()) + "\n");
    return kExitConverted;
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what(), terminal);
  }

  std::vector<std::string> positionals;
  bool after_mark = false;
  for (std::string& arg : app.remaining()) {
    if (!after_mark && arg == "--") {
      after_mark = true;
    } else if (!after_mark && LooksLikeOption(arg)) {
      return UsageError(terminal.FromUtf8("unbekannte Option ") + arg, terminal);
    } else {
      positionals.push_back(std::move(arg));
    }
  }

  if (list_wanted || batch_wanted) {
    options.mode = list_wanted ? Mode::kList : Mode::kBatch;
    if (!positionals.empty()) {
      return UsageError(terminal.FromUtf8("zu --list und --batch gehört kein PAAR und kein WERT: ") +
                            Quote(positionals.front()),
                        terminal);
    }
    return options;
  }
  if (positionals.size() < 2) {
    return UsageError(terminal.FromUtf8(positionals.empty() ? "PAAR und WERT fehlen" : "WERT fehlt"),
                      terminal);
  }
  if (positionals.size() > 2) {
    return UsageError(terminal.FromUtf8("überzähliges Argument: ") + Quote(positionals[2]), terminal);
  }
  options.pair = std::move(positionals[0]);
  options.value = std::move(positionals[1]);
  return options;
}

}  // namespace umrechnen

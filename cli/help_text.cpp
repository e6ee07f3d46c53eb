// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_text.h"

#include <string>

namespace umrechnen {
namespace {

// UTF-8 like every text of the program's own; printed in the terminal's set.
constexpr char kUsage[] =
    "Aufruf: umrechnen [--back] [--separator Z] [--] PAAR WERT...\n"
    "        umrechnen [--separator Z] [--] EINHEIT [[in|nach] EINHEIT] WERT...\n"
    "        umrechnen --list\n"
    "        umrechnen --batch [--separator Z] < EINGABE\n"
    "        umrechnen --batch [--back] [--separator Z] [--] PAAR < EINGABE\n"
    "        umrechnen --batch [--separator Z] [--] EINHEIT [[in|nach] EINHEIT]\n"
    "                  < EINGABE\n";

// Has no newline at its end, unlike kUsage and kOptions: HelpText() adds two, one to end the last
// line and one for the blank line before the options. A newline added here would show as a second
// blank line.
constexpr char kDescription[] =
    "Rechnet jeden WERT um und gibt je Ergebnis eine Zeile aus: mit PAAR von\n"
    "der linken Einheit des Paares in die rechte (mit --back umgekehrt), mit\n"
    "einer EINHEIT aus ihr in die andere Einheit ihres Paares, mit zwei\n"
    "Einheiten von der ersten in die zweite.";

// The descriptions start in column 22.
constexpr char kOptions[] =
    "Optionen:\n"
    "  -h,--help           Zeigt diese Hilfe\n"
    "  --version           Zeigt die Version\n"
    "  -b,--back           Rechnet von der rechten Einheit in die linke\n"
    "  -l,--list           Zeigt die Paare: Nummer, Beschriftung, Einheiten, CODE\n"
    "  --batch             Rechnet jede Zeile von stdin um (mit CODE oder PAAR)\n"
    "  -s,--separator Z    Dezimalzeichen Z statt des Zeichens des Benutzers\n";

// Repeats by hand facts that other code decides, such as the pair numbers 1 to 8 and the exit
// statuses 0, 1 and 2 of exit_status.h, so a change there needs one here too. The doubled
// backslashes print as one: "\\t" shows the user a backslash and a t, where "\t" would print a
// tab. The last line has no newline; HelpText() adds it.
constexpr char kFooter[] =
    "PAAR ist die Nummer 1 bis 8 aus --list oder die Beschriftung eines Paares\n"
    "(\"Celsius - Fahrenheit\"). EINHEIT ist die Einheit der Werte, als Zeichen\n"
    "oder Wort aus --list (\"kelvin\", \"°F\", \"km\", \"euro\", \"sfr\"):\n"
    "\"umrechnen kelvin 300\" rechnet 300 K in °C um, \"umrechnen celsius kelvin\n"
    "100\" 100 °C in K. Gehört eine Einheit zu mehreren Paaren (\"celsius\",\n"
    "\"sfr\"), braucht es die zweite. Leerzeichen und Bindestriche zählen nicht,\n"
    "Groß- und Kleinschreibung nur, wo sie zwei Einheiten unterscheidet: \"m\" ist\n"
    "Meter, \"M\" (auch \"mi\", \"meile\", \"meilen\") Meilen.\n"
    "Einheiten nennen auch \"zoll\" (Inch), die Währungscodes \"CHF\", \"EUR\", \"USD\",\n"
    "\"DEM\" und \"ITL\", \"€\" (U+20AC), \"℃\" und \"℉\" (U+2103, U+2109) sowie \"ºC\" und\n"
    "\"ºF\" mit dem Ordinalzeichen (U+00BA).\n"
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

}  // namespace

// Gives the same array that HelpText() starts with, so the usage lines have a single source. The
// text ends with its own newline.
std::string_view UsageLines() {
  return kUsage;
}

// Joins the four blocks on the first call; later calls return a view of the same string. The text
// is still UTF-8, so ParseCommandLine() passes it through FromUtf8() before printing.
std::string_view HelpText() {
  // Static because the caller gets only a view: with an ordinary local the view would point to
  // freed memory on return. The first operand must be a std::string, as two character arrays
  // cannot be joined with +. If memory runs out here, the exception leaves the string unbuilt and
  // reaches main().
  static const std::string help =
      std::string(kUsage) + "\n" + kDescription + "\n\n" + kOptions + "\n" + kFooter + "\n";
  return help;
}

}  // namespace umrechnen

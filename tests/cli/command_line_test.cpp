// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help, version and the command lines that are no request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_umrechnen.h"

namespace umrechnen::test {
namespace {

// Runs the umrechnen program with command lines that ask for help or the version or are refused,
// and judges each run by its stdout, stderr and exit status. An answered request means status 0,
// the text on stdout and nothing on stderr. A refused command line means status 2, nothing on
// stdout and the message on stderr. Most tests walk a table through one loop, from the arguments
// to RunUmrechnen to the comparison with the row. They share no state, so they can run in any
// order, and a row can be added without touching the others.
TEST(CommandLine, HelpNamesTheOptionsAndThePairForms) {
  for (const char* flag : {"--help", "-h"}) {
    // Names the flag in each failure reported from this pass; without it, a failure would not tell
    // which of the two spellings it came from.
    SCOPED_TRACE(flag);
    const Outcome run = RunUmrechnen({flag});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Each word is looked for as a substring anywhere in the help, so these checks hold neither
    // its place nor its order. "CODE<Tab>TEXT" is meant literally: the help spells out the word
    // Tab in angle brackets and prints no tab character.
    for (const char* word : {"--back", "--list", "--batch", "--separator", "--version", "--help",
                             "PAAR", "WERT", "1 bis 8", "Celsius - Fahrenheit", "CODE<Tab>TEXT"}) {
      EXPECT_NE(run.out.find(word), std::string::npos) << word << " missing in\n" << run.out;
    }
  }
}

// Each option on a line of its own, with the name of its argument where it
// takes one.
TEST(CommandLine, HelpShowsEachOptionWithItsArgument) {
  const Outcome run = RunUmrechnen({"--help"});
  // The line break at both ends makes each entry match one whole line of the help. "--list" in the
  // usage block therefore cannot stand in for the option's own line, and a blank after "Zeigt die
  // Version" would fail.
  const char* lines[] = {
      "\nOptionen:\n",
      "\n  -h,--help           Zeigt diese Hilfe\n",
      "\n  --version           Zeigt die Version\n",
      "\n  -b,--back           Rechnet von der rechten Einheit in die linke\n",
      "\n  -l,--list           Zeigt die Paare: Nummer, Beschriftung, Einheiten, CODE\n",
      "\n  --batch             Rechnet jede Zeile von stdin um (mit CODE oder PAAR)\n",
      "\n  -s,--separator Z    Dezimalzeichen Z statt des Zeichens des Benutzers\n",
  };
  // Each search starts again at the top of the help. It has to: neighbouring entries share a line
  // break, the one that ends the --version line and begins the --back line, so a search going on
  // after the last match would miss it.
  for (const char* line : lines)
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " missing in\n" << run.out;
}

// The help is the program's own layout, byte for byte: no blank at a
// line's end, one comma between an option's names.
TEST(CommandLine, HelpIsTheseBytes) {
  const char* expected = R"(Aufruf: umrechnen [--back] [--separator Z] [--] PAAR WERT...
        umrechnen [--separator Z] [--] EINHEIT [[in|nach] EINHEIT] WERT...
        umrechnen --list
        umrechnen --batch [--separator Z] < EINGABE
        umrechnen --batch [--back] [--separator Z] [--] PAAR < EINGABE
        umrechnen --batch [--separator Z] [--] EINHEIT [[in|nach] EINHEIT]
                  < EINGABE

Rechnet jeden WERT um und gibt je Ergebnis eine Zeile aus: mit PAAR von
der linken Einheit des Paares in die rechte (mit --back umgekehrt), mit
einer EINHEIT aus ihr in die andere Einheit ihres Paares, mit zwei
Einheiten von der ersten in die zweite.

Optionen:
  -h,--help           Zeigt diese Hilfe
  --version           Zeigt die Version
  -b,--back           Rechnet von der rechten Einheit in die linke
  -l,--list           Zeigt die Paare: Nummer, Beschriftung, Einheiten, CODE
  --batch             Rechnet jede Zeile von stdin um (mit CODE oder PAAR)
  -s,--separator Z    Dezimalzeichen Z statt des Zeichens des Benutzers

PAAR ist die Nummer 1 bis 8 aus --list oder die Beschriftung eines Paares
("Celsius - Fahrenheit"). EINHEIT ist die Einheit der Werte, als Zeichen
oder Wort aus --list ("kelvin", "°F", "km", "euro", "sfr"):
"umrechnen kelvin 300" rechnet 300 K in °C um, "umrechnen celsius kelvin
100" 100 °C in K. Gehört eine Einheit zu mehreren Paaren ("celsius",
"sfr"), braucht es die zweite. Leerzeichen und Bindestriche zählen nicht,
Groß- und Kleinschreibung nur, wo sie zwei Einheiten unterscheidet: "m" ist
Meter, "M" (auch "mi", "meile", "meilen") Meilen.
Einheiten nennen auch "zoll" (Inch), die Währungscodes "CHF", "EUR", "USD",
"DEM" und "ITL", "€" (U+20AC), "℃" und "℉" (U+2103, U+2109) sowie "ºC" und
"ºF" mit dem Ordinalzeichen (U+00BA).

WERT darf mit '-' beginnen ("-40"); nach "--" ist jedes Argument PAAR,
EINHEIT oder WERT. Ein Argument aus '-' und einem Buchstaben ist eine Option.

--batch liest Zeilen CODE<Tab>TEXT und schreibt je Zeile das Ergebnis, nach
einem Fehler eine leere Zeile; die Meldungen gehen nach stderr und nennen
die Zeile. CODE ist die Formel einer Richtung eines Paares, wie --list sie
in den Spalten "CODE hin" und "CODE zurück" zeigt, nicht die Nummer des
Paares. Mit PAAR oder EINHEIT (wie oben) ist jede Zeile ein Wert dieses
Paares. Zeilenenden CR LF und eine Byte-Order-Mark am Anfang sind erlaubt,
eine Zeile darf beliebig lang sein.

Z ist ein Zeichen aus Windows-1252, das nicht zu Zahlen gehört und kein
Steuerzeichen ist (keine Ziffer, kein Leerzeichen oder Tab, nicht + - E e)
und sich nicht als Leerraum oder gar nicht zeigt (kein geschütztes
Leerzeichen, kein weiches Trennzeichen).
Ohne --separator gilt das Dezimalzeichen der Shell: LC_ALL, sonst
LC_NUMERIC, sonst LANG.

Meldungen zitieren höchstens 100 Zeichen eines Textes und zeigen
Steuerzeichen als \t, \n, \r oder \xHH, Bytes, die kein Zeichen sind, als
\xHH, Formatzeichen (Unicode Cf: Richtungszeichen, unsichtbare Zeichen,
weiches Trennzeichen), Zeilen- und Absatztrenner als \u{HHHH}.

Exit-Status: 0 alles umgerechnet, 1 eine Umrechnung, das Lesen oder das
Schreiben fehlgeschlagen oder zu wenig Speicher, 2 Aufruf fehlerhaft.
)";
  // Both spellings are held to the same bytes, so -h cannot turn into a shorter help of its own.
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const Outcome run = RunUmrechnen({flag});
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 0);
  }
}

// Written out, not taken from the project as the program takes it: a new
// version in CMakeLists.txt alone fails here (and in
// tests/packaging/version_and_name_test.sh, with the files that name it).
TEST(CommandLine, VersionIsTheProjectVersion) {
  const Outcome run = RunUmrechnen({"--version"});
  // The whole output is compared: the name, one blank, the version and a single line break. A
  // further line on stdout would fail too.
  EXPECT_EQ(run.out, "umrechnen 1.0.0\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// --version and --help answer whatever else the command line holds, unless
// an option is written wrongly; --version first.
TEST(CommandLine, VersionAndHelpAnswerBeforeOtherMistakes) {
  struct Case {
    std::vector<std::string> args;
    // The usage error needs a null pointer, not "": every output starts with an empty string, so
    // such a row would pass the prefix check whatever was printed.
    const char* out_starts;  // nullptr: the usage error
  };
  // The first two rows show that the version wins in either order. An unknown option does not stop
  // the help: "-bhx" is answered although 'x' is no option. A missing or unwanted argument does:
  // "-s" without its character and "-b=1" are usage errors even beside --help or --version. After
  // "--", "--help" is an ordinary argument and asks for nothing.
  const Case cases[] = {
      {{"--help", "--version"}, "umrechnen 1.0.0\n"},
      {{"--version", "--help"}, "umrechnen 1.0.0\n"},
      {{"--version", "--list", "--batch"}, "umrechnen 1.0.0\n"},
      {{"--list", "--batch", "--help"}, "Aufruf: umrechnen"},
      {{"--bogus", "--help"}, "Aufruf: umrechnen"},
      {{"-bhx"}, "Aufruf: umrechnen"},
      {{"3", "--help"}, "Aufruf: umrechnen"},
      {{"-s", ",", "--help"}, "Aufruf: umrechnen"},
      {{"--help", "-s"}, nullptr},
      {{"--version", "-b=1"}, nullptr},
      {{"--", "--help"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Outcome run = RunUmrechnen(c.args);
    // Only the status and the empty stdout are checked for a refused row; the wording of usage
    // errors is compared in UsageErrorsSayWhatIsWrongInGerman.
    if (c.out_starts == nullptr) {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_EQ(run.status, 0);
      // rfind with position 0 can match only at the very start, so it gives 0 for the right prefix
      // and npos otherwise. A plain find would also accept the text further down.
      EXPECT_EQ(run.out.rfind(c.out_starts, 0), 0u) << run.out;
      EXPECT_EQ(run.err, "");
    }
  }
}

// Two lines: what is wrong, and where to read more; no usage block, no pair
// table.
TEST(CommandLine, UsageErrorsExitWithTwoInTwoLines) {
  // The first row is a call with no arguments at all. The others mix missing values, options that
  // exclude each other and options placed after the values, so the two-line form is checked for
  // several kinds of mistake.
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
    // The second argument is a line in the CODE<Tab>TEXT form of --batch. Stdout must stay empty
    // all the same.
    const Outcome run = RunUmrechnen(args, "4\t100\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = Lines(run.err);
    // ASSERT, because lines[0] and lines[1] below would reach past the end of a shorter vector. It
    // leaves the whole test, so the command lines after a failing one are not run.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0].rfind("umrechnen: ", 0), 0u) << run.err;
    EXPECT_EQ(lines[1], "„umrechnen --help“ zeigt mehr.");
    // Asked of the raw text, so the check does not depend on how Lines treats a last line without
    // a line break.
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
  }
}

// Every message in the program's own German words, naming what was wrong.
TEST(CommandLine, UsageErrorsSayWhatIsWrongInGerman) {
  struct Case {
    std::vector<std::string> args;
    // Holds only the part that differs from row to row; UsageErrorText makes the complete expected
    // stderr from it.
    const char* message;
  };
  // Messages name an option as it was typed, "-l" or "--list", but a clash lists the two in a
  // fixed order: "--back --list" still gives "--list und --back". A repeated separator is named by
  // its later spelling, even if both give the same character. In a bundle, letters are read from
  // left to right and 's' takes the rest: "-bs," already sets the comma, so another -s is a
  // repeat. In "-b5" the 'b' is known and "-5" is reported as an option, although "-5" on its own
  // would be a value.
  const Case cases[] = {
      {{"--list", "--back"}, "--list und --back gehen nicht zusammen"},
      {{"--back", "--list"}, "--list und --back gehen nicht zusammen"},
      {{"-bl"}, "-l und -b gehen nicht zusammen"},
      {{"--batch", "-l"}, "-l und --batch gehen nicht zusammen"},
      {{"-b", "--batch"}, "-b braucht zu --batch ein PAAR"},
      {{"--batch", "--back"}, "--back braucht zu --batch ein PAAR"},
      {{"--batch", "km", "5"}, "zu --batch gehört kein WERT: \"5\""},
      {{"--batch", "inch", "cm"}, "unbekannte Einheit \"cm\"; --list zeigt die Paare"},
      {{"--batch", "km", "in", "5"}, "nach \"in\" fehlt die Einheit"},
      {{"--batch", "--back", "kelvin"},
       "--back kehrt nur die Richtung einer Nummer oder Beschriftung um; Einheiten nennen die "
       "Richtung selbst"},
      {{"--batch", "9"}, "kein Paar hat die Nummer \"9\"; --list zeigt die Paare"},
      {{"--batch", "celsius"},
       "\"celsius\" gehört zu mehreren Paaren (3 Celsius - Fahrenheit, 4 Celsius - Kelvin); die "
       "zweite Einheit oder die Nummer entscheidet"},
      {{"--list", "--batch"}, "--list und --batch gehen nicht zusammen"},
      {{"fahrenheit", "1", "--separator"}, "zu --separator fehlt das Zeichen Z"},
      {{"--separator="}, "zu --separator fehlt das Zeichen Z"},
      {{"--separator=", "3", "1"}, "zu --separator fehlt das Zeichen Z"},
      {{"-s"}, "zu -s fehlt das Zeichen Z"},
      {{"-bs"}, "zu -s fehlt das Zeichen Z"},
      {{"-s", "--help"}, "zu -s fehlt das Zeichen Z"},  // an option is no character
      {{"--separator", "-b", "3", "1"}, "zu --separator fehlt das Zeichen Z"},
      {{"-s", ",", "-s", ".", "5", "1"}, "-s ist mehrfach angegeben"},
      {{"-bs,", "-s", ".", "3", "1"}, "-s ist mehrfach angegeben"},
      {{"-s", ",", "--separator=.", "3", "1"}, "--separator ist mehrfach angegeben"},
      {{"--separator=,", "--separator", ",", "5", "1"}, "--separator ist mehrfach angegeben"},
      {{"--back=2", "3", "1"}, "zu --back gehört kein Wert"},
      {{"--back=false", "3", "1"}, "zu --back gehört kein Wert"},
      {{"--list=1"}, "zu --list gehört kein Wert"},
      {{"--batch=yes"}, "zu --batch gehört kein Wert"},
      {{"--help=1"}, "zu --help gehört kein Wert"},
      {{"--version="}, "zu --version gehört kein Wert"},
      {{"-b=1", "3", "1"}, "zu -b gehört kein Wert"},
      {{"-l=1"}, "zu -l gehört kein Wert"},
      {{"-bl=1"}, "zu -l gehört kein Wert"},
      {{"--bogus", "3", "1"}, "unbekannte Option \"--bogus\""},
      // '-' and any letter of either case is an option; a digit or a full
      // stop after it makes a value.
      {{"3", "1", "-A"}, "unbekannte Option \"-A\""},
      {{"3", "1", "-Z"}, "unbekannte Option \"-Z\""},
      {{"3", "1", "-a"}, "unbekannte Option \"-a\""},
      {{"3", "1", "-z"}, "unbekannte Option \"-z\""},
      {{"3", "1", "-bx"}, "unbekannte Option \"-x\""},
      // The rest of a bundle from an unknown letter on is that option; an
      // 's' in it takes no value from the next argument.
      {{"-xs", ",", "3", "1"}, "unbekannte Option \"-xs\""},
      {{"-bxl", "3", "1"}, "unbekannte Option \"-xl\""},
      {{"-b5", "3", "1"}, "unbekannte Option \"-5\""},
      {{"-b-", "3", "1"}, "unbekannte Option \"--\""},
      // Long options by their whole names only, never abbreviated.
      {{"--sep", ",", "3", "1"}, "unbekannte Option \"--sep\""},
      {{"--sep=,", "3", "1"}, "unbekannte Option \"--sep=,\""},
      {{"--b", "3", "1"}, "unbekannte Option \"--b\""},
      {{"--vers"}, "unbekannte Option \"--vers\""},
      {{"---back", "3", "1"}, "unbekannte Option \"---back\""},
      {{"9", "1"}, "kein Paar hat die Nummer \"9\"; --list zeigt die Paare"},
      {{"0", "1"}, "kein Paar hat die Nummer \"0\"; --list zeigt die Paare"},
      {{"19", "1"}, "kein Paar hat die Nummer \"19\"; --list zeigt die Paare"},
      {{"x9", "1"}, "unbekanntes Paar \"x9\"; --list zeigt die Paare"},
      {{"3"}, "WERT fehlt"},
      {{}, "PAAR und WERT fehlen"},
      {{"--back", "kelvin", "300"},
       "--back kehrt nur die Richtung einer Nummer oder Beschriftung um; Einheiten nennen die "
       "Richtung selbst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // No input is passed, not even for the --batch rows: their errors must follow from the command
    // line alone.
    const Outcome run = RunUmrechnen(c.args);
    // Status 2 keeps a wrong call apart from a failed conversion, which the help lists under
    // status 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Comparing all of stderr also catches a second message: a command line with several mistakes,
    // such as "-bs" without a pair or value, may report just one.
    EXPECT_EQ(run.err, UsageErrorText(c.message));
  }
}

}  // namespace
}  // namespace umrechnen::test

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_error_reason.h"

#include <cerrno>
#include <cstring>

namespace umrechnen {

std::string IoErrorReason(int error, Transfer transfer, const TerminalText& terminal) {
  const bool reading = transfer == Transfer::kRead;
  // Stays null for an error without a text in the switch, which is what selects strerror() at the
  // end.
  const char* own = nullptr;  // UTF-8
  switch (error) {
    // Returns before strerror(), which has a text even for 0; IoErrorMessage() relies on the empty
    // result to leave out the ": ".
    case 0: return {};
    case ENOSPC: own = "kein Platz mehr auf dem Gerät"; break;
    case EDQUOT: own = "das Speicherkontingent (Quota) ist erschöpft"; break;
    case EPIPE: own = "die Pipe ist geschlossen, niemand liest mehr"; break;
    case EIO: own = "das Gerät meldet einen Ein-/Ausgabefehler"; break;
    case EACCES:
    case EPERM:
      own = reading ? "keine Berechtigung zum Lesen" : "keine Berechtigung zum Schreiben";
      break;
    case EISDIR:
      own = reading ? "die Eingabe ist ein Verzeichnis" : "die Ausgabe ist ein Verzeichnis";
      break;
    default: break;
  }
  // strerror's text is already in the terminal's characters: the C library
  // translates into the LC_CTYPE locale's codeset.
  return own != nullptr ? terminal.FromUtf8(own) : std::string(std::strerror(error));
}

std::string IoErrorMessage(int error, Transfer transfer, const TerminalText& terminal) {
  // Plain ASCII, so it is joined unconverted to a reason that is already in the terminal's
  // characters.
  std::string message =
      transfer == Transfer::kRead ? "umrechnen: Lesefehler" : "umrechnen: Schreibfehler";
  // EPIPE on a write gives "umrechnen: Schreibfehler: die Pipe ist geschlossen, niemand liest
  // mehr"; error 0 gives "umrechnen: Schreibfehler" alone.
  if (const std::string reason = IoErrorReason(error, transfer, terminal); !reason.empty())
    message.append(": ").append(reason);
  return message + "\n";
}

}  // namespace umrechnen

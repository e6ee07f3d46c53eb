// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built umrechnen as a user would: real arguments, real stdin, and
// an environment of the test's choosing and nothing else.
#pragma once

#include <fcntl.h>

#include <string>
#include <vector>

#include "../lib/locale_available.h"

namespace umrechnen::test {

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status; -1 when it did not exit normally
};

// C.UTF-8 for everything: the usual UTF-8 terminal with the full stop.
inline const std::vector<std::string> kUtf8Terminal = {"LC_ALL=C.UTF-8"};

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input = {},
                     const std::vector<std::string>& environment = kUtf8Terminal);

// How the program is started, where the plain run is not enough.
struct Launch {
  std::string stdin_path;   // a file opened instead of the input pipe
  std::string stdout_path;  // a file opened for writing instead of the output pipe
  // An address-space limit in bytes (prlimit --as), 0 for none.
  unsigned long long address_space = 0;
  int stdin_flags = O_RDONLY;  // how stdin_path is opened
  // The input in a regular file of its own instead of the input pipe.
  bool input_in_file = false;
};

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input,
                     const std::vector<std::string>& environment, const Launch& launch);

// How the input reaches the program: a pipe holds 64 KiB, so no read
// returns more; a regular file gives each read as much as it asks for.
enum class Feed { kPipe, kFile };
inline constexpr Feed kFeeds[] = {Feed::kPipe, Feed::kFile};
const char* Describe(Feed feed);

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input, Feed feed);

// Runs a bash script as a user's shell would, with SIGPIPE at its default
// and $UMRECHNEN naming the program: for pipelines with other commands.
// Its standard input is empty; `status` is the script's exit status.
Outcome RunScript(const std::string& script,
                  const std::vector<std::string>& environment = kUtf8Terminal);

// Whether an address-space limit measures the program itself here: not
// under an emulator, nor under AddressSanitizer, which reserves terabytes of
// address space for itself.
bool AddressSpaceLimitMeaningful();

using umr::test::LocaleAvailable;

// The lines of an output, without their line ends; a last line without one
// counts as well.
std::vector<std::string> Lines(const std::string& text);

// What umrechnen says of a value it cannot convert, quoted as given, without
// the line end.
std::string Message(const std::string& quoted);

// What umrechnen writes to stderr for a usage error, in a UTF-8 terminal:
// "umrechnen: " and the message (UTF-8, without a line end), then the line
// that points to the help.
std::string UsageErrorText(const std::string& message);

// Why a terminal in `locale`, whose character set is `charset` (nullptr
// for UTF-8), cannot be tried here: the locale is not installed, or iconv
// cannot convert between UTF-8 and the set. Empty when it can; the tests of
// such a terminal skip with the reason.
std::string TerminalUnavailable(const char* locale, const char* charset);

}  // namespace umrechnen::test

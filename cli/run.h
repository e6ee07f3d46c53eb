// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// umrechnen as a whole, short of its process: what main calls.
#pragma once

namespace umrechnen {

// Sets the engine's arithmetic and the locale's character set and message
// language, does what the command line asks and makes sure its output
// arrived; returns the exit status. Called once per process (the command
// line is read with getopt_long, whose state is the process's).
int Run(int argc, char** argv);

}  // namespace umrechnen

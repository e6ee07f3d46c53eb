// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// umrechnen: the converter's formulas from the command line.

#include <cstdio>
#include <new>

#include "exit_status.h"
#include "run.h"

int main(int argc, char** argv) {
  try {
    return umrechnen::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Memory stays bounded whatever the input; this is a machine without
    // even that much, told as a failure the manual names.
    std::fputs("umrechnen: nicht genug Speicher\n", stderr);
    return umrechnen::kExitFailed;
  }
}

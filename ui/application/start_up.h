// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start-up and run, in this order: the arithmetic
// mode and the decimal separator, then the application, then the main
// window, shown and focused, then the event loop. The program's main() is
// only this call; tests call it as well, to see the start-up as it is.
#pragma once

namespace umr::ui {

// Runs the program until its main window is closed; returns the exit status
// (0 on every ordinary end). Only argv[0] is passed on to the toolkit.
int RunUmrechnungsprogramm(int argc, char** argv);

}  // namespace umr::ui

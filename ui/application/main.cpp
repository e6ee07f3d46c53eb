// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program; start_up.cpp holds its start-up order.
#include "start_up.h"
#include "window_system_choice.h"

int main(int argc, char** argv) {
  umr::platform::ChooseWindowSystem();  // before Qt reads QT_QPA_PLATFORM
  return umr::ui::RunUmrechnungsprogramm(argc, argv);
}

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of the control kinds that Qt knows only as plain
// widgets: the main window as a frame, labels as static text, the separator
// line as a separator and the radio group as a grouping. Buttons, edit
// fields and radio items already carry Qt's own roles.
#pragma once

namespace umr::ui {

// Installs the accessibility factory; call once, after the application exists.
void InstallAccessibility();

}  // namespace umr::ui

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: the words Qt itself puts on screen (an edit
// field's context menu, standard buttons), always German like the rest of
// the window, whatever the user's language. The translation is Qt's own
// (qtbase_de.qm from Debian's qt6-translations-l10n), embedded at build time
// so that the installed program does not need that package.
#pragma once

namespace umr::ui {

// Installs the translation into the running application; call once, after
// the application exists and before the first window is built. Returns
// false if the embedded translation cannot be read (it is then English).
bool InstallGermanQtTexts();

}  // namespace umr::ui

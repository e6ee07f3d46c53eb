// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's "Formats" setting (the key "region" of the schema
// org.gnome.system.locale), read and watched through GLib's GIO, which is
// loaded when the setting is first asked for. Without GIO, the schema or a
// D-Bus session to reach the settings daemon, the setting is not consulted,
// quietly and at no cost: the separator then follows the locale variables
// alone.
#pragma once

#include <string>

namespace umr::platform {

// The setting's locale name, or the empty text when it is unset or unknown.
std::string GnomeFormatsLocale();

// Keeps the engine's decimal separator on the user's choice with the
// setting consulted after LC_ALL, from the first use on: the separator is
// read, and the setting watched, only when a number is first read or
// written, and read again whenever the setting changes, from the GLib main
// context (which the toolkit's event loop runs). Until then GIO is not even
// loaded, and no D-Bus connection is made; a second call adds no second
// watch.
void FollowDecimalSeparatorFromFirstUse();

}  // namespace umr::platform

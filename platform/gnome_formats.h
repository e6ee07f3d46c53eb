// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME's "Formats" setting (the key "region" of the schema
// org.gnome.system.locale), read and watched through GLib's GIO, which is
// loaded when the setting is first asked for. Without the
// schema, or without a D-Bus session to reach the settings daemon, all of
// this does nothing, quietly and at no cost.
#pragma once

#include <functional>
#include <string>

namespace umr::platform {

// The setting's locale name, or the empty text when it is unset or unknown.
std::string GnomeFormatsLocale();

// Makes the engine's number locale consult the setting (after LC_ALL).
void UseGnomeFormatsSetting();

// Calls on_change whenever the setting changes, from the GLib main context
// (which the toolkit's event loop runs). Returns false where it cannot watch.
bool WatchGnomeFormats(std::function<void()> on_change);

}  // namespace umr::platform

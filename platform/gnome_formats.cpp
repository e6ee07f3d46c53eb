// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnome_formats.h"

#include <dlfcn.h>
#include <gio/gio.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "decimal_separator.h"

namespace umr::platform {
namespace {

constexpr char kSchema[] = "org.gnome.system.locale";
constexpr char kKey[] = "region";

// Without a session bus GIO would try to start one (autolaunch), which costs
// time and may print; the setting is then simply not consulted.
bool HaveSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return std::string(address) != "disabled:";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  struct stat info;
  return ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}
void IgnoreChange(GSettings*, gchar*, gpointer) {}

// GIO is loaded when the setting is first asked for, not linked: a program
// that does not ask (the window until its first conversion) maps neither
// GIO nor GObject nor their libraries, about 1.3 MiB resident, and does
// not spend its start relocating them.
struct Gio {
  decltype(&g_settings_schema_source_get_default) schema_source_get_default;
  decltype(&g_settings_schema_source_lookup) schema_source_lookup;
  decltype(&g_settings_schema_has_key) schema_has_key;
  decltype(&g_settings_schema_unref) schema_unref;
  decltype(&g_settings_new_full) settings_new_full;
  decltype(&g_settings_get_string) settings_get_string;
  decltype(&g_signal_connect_data) signal_connect_data;
  decltype(&g_log_set_handler) log_set_handler;
  decltype(&g_log_remove_handler) log_remove_handler;
  decltype(&g_free) free;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// nullptr where GIO cannot be loaded. Never unloaded: GObject's types
// cannot be.
const Gio* LoadGio() {
  static const Gio* gio = []() -> const Gio* {
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static Gio table;
    const bool complete =
        Resolve(library, "g_settings_schema_source_get_default", table.schema_source_get_default) &&
        Resolve(library, "g_settings_schema_source_lookup", table.schema_source_lookup) &&
        Resolve(library, "g_settings_schema_has_key", table.schema_has_key) &&
        Resolve(library, "g_settings_schema_unref", table.schema_unref) &&
        Resolve(library, "g_settings_new_full", table.settings_new_full) &&
        Resolve(library, "g_settings_get_string", table.settings_get_string) &&
        Resolve(library, "g_signal_connect_data", table.signal_connect_data) &&
        Resolve(library, "g_log_set_handler", table.log_set_handler) &&
        Resolve(library, "g_log_remove_handler", table.log_remove_handler) &&
        Resolve(library, "g_free", table.free);
    return complete ? &table : nullptr;
  }();
  return gio;
}

// The settings object, made once; nullptr without a session bus, without
// GIO, or where the schema is missing.
GSettings* Settings() {
  static GSettings* settings = []() -> GSettings* {
    if (!HaveSessionBus()) return nullptr;
    const Gio* gio = LoadGio();
    if (gio == nullptr) return nullptr;
    GSettingsSchemaSource* source = gio->schema_source_get_default();
    if (source == nullptr) return nullptr;
    GSettingsSchema* schema = gio->schema_source_lookup(source, kSchema, TRUE);
    if (schema == nullptr) return nullptr;
    GSettings* made = nullptr;
    if (gio->schema_has_key(schema, kKey)) {
      // A machine without the dconf back-end gets GIO's memory back-end,
      // which announces itself on standard error; that is no news here.
      const guint handler = gio->log_set_handler(
          "GLib-GIO", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_WARNING), Quiet,
          nullptr);
      made = gio->settings_new_full(schema, nullptr, nullptr);
      gio->log_remove_handler("GLib-GIO", handler);
      // Only a watched GSettings follows changes made by other programs;
      // without a handler a later read could return a stale value.
      gio->signal_connect_data(made, "changed", G_CALLBACK(IgnoreChange), nullptr, nullptr,
                               static_cast<GConnectFlags>(0));
    }
    gio->schema_unref(schema);
    return made;
  }();
  return settings;
}

void RefreshWithTheSetting() {
  umr::RefreshDecimalSeparator(GnomeFormatsLocale());
}

void OnRegionChanged(GSettings*, gchar*, gpointer) {
  RefreshWithTheSetting();
}

// Connects the watch once, for the life of the settings object; a plain
// function and no data, so the watch holds nothing that could leak. False
// where there is no setting to watch.
bool WatchTheSetting() {
  GSettings* settings = Settings();
  if (settings == nullptr) return false;
  [[maybe_unused]] static const gulong watch =
      LoadGio()->signal_connect_data(settings, "changed::region", G_CALLBACK(OnRegionChanged),
                                     nullptr, nullptr, static_cast<GConnectFlags>(0));
  return true;
}

// The setting when the separator is first needed, and followed from then
// on: the field texts stay as they are when it changes.
std::string LocaleFollowedFromNowOn() {
  WatchTheSetting();
  return GnomeFormatsLocale();  // the read after which GSettings reports changes
}

}  // namespace

std::string GnomeFormatsLocale() {
  GSettings* settings = Settings();
  if (settings == nullptr) return "";
  const Gio* gio = LoadGio();
  gchar* value = gio->settings_get_string(settings, kKey);
  std::string locale = value != nullptr ? value : "";
  gio->free(value);
  return locale;
}

void FollowDecimalSeparatorFromFirstUse() {
  umr::RefreshDecimalSeparatorOnFirstUse(&LocaleFollowedFromNowOn);
}

}  // namespace umr::platform

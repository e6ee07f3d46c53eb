#include "gnome_formats.h"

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

// The settings object, made once; nullptr where the schema is missing.
GSettings* Settings() {
  static GSettings* settings = [] () -> GSettings* {
    if (!HaveSessionBus()) return nullptr;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (schema == nullptr) return nullptr;
    GSettings* made = nullptr;
    if (g_settings_schema_has_key(schema, kKey)) {
      // A machine without the dconf back-end gets GIO's memory back-end,
      // which announces itself on standard error; that is no news here.
      const guint handler = g_log_set_handler(
          "GLib-GIO", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_WARNING),
          Quiet, nullptr);
      made = g_settings_new_full(schema, nullptr, nullptr);
      g_log_remove_handler("GLib-GIO", handler);
      // Only a watched GSettings follows changes made by other programs;
      // without a handler a later read could return a stale value.
      g_signal_connect(made, "changed", G_CALLBACK(IgnoreChange), nullptr);
    }
    g_settings_schema_unref(schema);
    return made;
  }();
  return settings;
}

void RefreshWithTheSetting() { umr::RefreshDecimalSeparator(GnomeFormatsLocale()); }

void OnRegionChanged(GSettings*, gchar*, gpointer) { RefreshWithTheSetting(); }

}  // namespace

std::string GnomeFormatsLocale() {
  GSettings* settings = Settings();
  if (settings == nullptr) return "";
  gchar* value = g_settings_get_string(settings, kKey);
  std::string locale = value != nullptr ? value : "";
  g_free(value);
  return locale;
}

bool FollowDecimalSeparator() {
  RefreshWithTheSetting();
  GSettings* settings = Settings();
  if (settings == nullptr) return false;
  // Connected once, for the life of the settings object; a plain function
  // and no data, so the watch holds nothing that could leak.
  [[maybe_unused]] static const gulong watch =
      g_signal_connect(settings, "changed::region", G_CALLBACK(OnRegionChanged), nullptr);
  // GSettings reports changes only of keys that were read once (and the
  // refresh above has read it).
  return true;
}

}  // namespace umr::platform

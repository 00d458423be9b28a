#pragma once

#include <QObject>

#include <functional>

#include "settings/inifile/settings.h"

namespace brisknot::settings {

// The program's one copy of the settings. Whoever shows something that
// depends on them listens to Changed, so a window that changes a setting
// needs to know nobody else.
class SettingsStore : public QObject {
  Q_OBJECT

 public:
  // The service addresses `initial` holds count as the built-in ones.
  explicit SettingsStore(Settings initial = {}, QObject* parent = nullptr);
  // The store of a program whose own services are at `builtIn`: every setting
  // starts from its default.
  explicit SettingsStore(const ServiceAddresses& builtIn, QObject* parent = nullptr);

  const Settings& Get() const { return settings_; }
  // What a settings file without addresses of its own falls back to, so that
  // the program never writes them empty.
  const ServiceAddresses& BuiltInAddresses() const { return builtIn_; }
  // Replaces every setting, as when the file is read.
  void Set(const Settings& settings);
  // Edits some settings in place.
  void Change(const std::function<void(Settings&)>& edit);

 Q_SIGNALS:
  // Sent once per Set or Change that altered anything; Get() is the new value.
  void Changed(const Settings& before);

 private:
  ServiceAddresses builtIn_;
  Settings settings_;
};

}  // namespace brisknot::settings

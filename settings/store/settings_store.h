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
  explicit SettingsStore(Settings initial = {}, QObject* parent = nullptr);

  const Settings& Get() const { return settings_; }
  // Replaces every setting, as when the file is read.
  void Set(const Settings& settings);
  // Edits some settings in place.
  void Change(const std::function<void(Settings&)>& edit);

 Q_SIGNALS:
  // Sent once per Set or Change that altered anything; Get() is the new value.
  void Changed(const Settings& before);

 private:
  Settings settings_;
};

}  // namespace brisknot::settings

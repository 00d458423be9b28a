#include "settings/store/settings_store.h"

#include <utility>

namespace brisknot::settings {

SettingsStore::SettingsStore(Settings initial, QObject* parent)
    : QObject(parent),
      builtIn_{initial.worldTopTenAddress, initial.statisticsAddress},
      settings_(std::move(initial)) {}

SettingsStore::SettingsStore(const ServiceAddresses& builtIn, QObject* parent)
    : SettingsStore(DefaultSettings(builtIn), parent) {}

void SettingsStore::Set(const Settings& settings) {
  Change([&settings](Settings& current) { current = settings; });
}

void SettingsStore::Change(const std::function<void(Settings&)>& edit) {
  const Settings before = settings_;
  edit(settings_);
  if (settings_ != before) Q_EMIT Changed(before);
}

}  // namespace brisknot::settings

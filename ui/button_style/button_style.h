#pragma once

#include <QObject>

#include "settings/store/settings_store.h"

namespace brisknot::ui {

// Keeps every owner-drawn button of the program in the style the settings
// choose: a button takes it as it is shown, and every open one takes a new
// choice at once. Installed once on the application, so no window has to be
// told of the setting.
class ButtonStyleFollower : public QObject {
 public:
  explicit ButtonStyleFollower(const settings::SettingsStore& store, QObject* parent = nullptr);
  ~ButtonStyleFollower() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restyle(const settings::Settings& before);

  const settings::SettingsStore& store_;
};

}  // namespace brisknot::ui

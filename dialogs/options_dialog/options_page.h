#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "dialogs/options_dialog/options_environment.h"

namespace brisknot::options {

// One page of the options dialog. It shows the settings it edits and writes
// every change through the store at once; when the store changes (here or
// because a choice fell back) the page shows the new values.
class OptionsPage : public QWidget {
 public:
  explicit OptionsPage(OptionsEnvironment& environment, QWidget* parent = nullptr)
      : QWidget(parent), environment_(environment) {}

  virtual void Relabel() = 0;
  void Show(const settings::Settings& settings) {
    showing_ = true;
    Fill(settings);
    showing_ = false;
  }

 protected:
  virtual void Fill(const settings::Settings& settings) = 0;
  // Ignored while the page itself is filling its controls.
  void Write(const std::function<void(settings::Settings&)>& edit) {
    if (!showing_) environment_.store.Change(edit);
  }
  // Names a missing library when the player's own choice needed it.
  void Tell(const std::optional<std::string>& message) {
    if (message && !showing_ && environment_.showNotice) environment_.showNotice(QString::fromStdString(*message));
  }
  const settings::Settings& Current() const { return environment_.store.Get(); }
  bool showing() const { return showing_; }
  OptionsEnvironment& environment_;

 private:
  bool showing_ = false;
};

}  // namespace brisknot::options

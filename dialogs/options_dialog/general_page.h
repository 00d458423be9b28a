#pragma once

#include "dialogs/options_dialog/options_page.h"
#include "dialogs/options_dialog/page_controls.h"

class QListWidget;
class QPushButton;

namespace brisknot::options {

// "General": the language, the window size, network play, the multimedia
// switches, the flight speed and the passport.
class GeneralPage : public OptionsPage {
 public:
  explicit GeneralPage(OptionsEnvironment& environment, QWidget* parent = nullptr);
  void Relabel() override;
  QPushButton* speedButton() const { return speed_; }
  QPushButton* passportButton() const { return passport_; }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  void BuildLanguages();
  void BuildWindowSizes();
  void BuildMultimedia();
  void ChooseWindowSize(int size);
  void MendWindowSize();
  void ChooseSpeed();

  Labels labels_;
  QListWidget* languages_;
  QComboBox* sizes_;
  QCheckBox* multiplayer_;
  QPushButton* speed_;
  QPushButton* passport_;
  std::vector<std::pair<QCheckBox*, bool settings::Settings::*>> switches_;
};

}  // namespace brisknot::options

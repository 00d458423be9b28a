#pragma once

#include <QStringList>

#include "dialogs/options_dialog/download_buttons.h"
#include "dialogs/options_dialog/options_page.h"
#include "dialogs/options_dialog/page_controls.h"

class QLineEdit;
class QListWidget;

namespace brisknot::options {

// "Game": the rules variant and how well the computer plays, with the note
// that rated matches and the club's records always play at Standard.
class GamePage : public OptionsPage {
 public:
  explicit GamePage(OptionsEnvironment& environment, QWidget* parent = nullptr);
  void Relabel() override { labels_.Relabel(); }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  Labels labels_;
  std::vector<QRadioButton*> variants_;  // settings 1 to 3
  std::vector<QRadioButton*> levels_;    // by settings::ComputerLevel
};

// "Fonts": the four font roles, each an installed font and a scale.
class FontsPage : public OptionsPage {
 public:
  explicit FontsPage(OptionsEnvironment& environment, QWidget* parent = nullptr);
  void Relabel() override;

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  void WriteScale(const QString& typed);

  Labels labels_;
  QListWidget* roles_;
  QListWidget* fonts_;
  QLineEdit* scale_;
};

// "BG": the table background's design and colour.
class BackgroundPage : public OptionsPage {
 public:
  BackgroundPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent = nullptr);
  void Relabel() override { labels_.Relabel(); }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  Labels labels_;
  QComboBox* designs_;
  QComboBox* colours_;
};

}  // namespace brisknot::options

#pragma once

#include "dialogs/options_dialog/download_buttons.h"
#include "dialogs/options_dialog/options_page.h"
#include "dialogs/options_dialog/page_controls.h"

class QLabel;
class QSpinBox;

namespace brisknot::options {

// "Save games": saving deals as animated GIFs.
class SaveGamesPage : public OptionsPage {
 public:
  explicit SaveGamesPage(OptionsEnvironment& environment, QWidget* parent = nullptr);
  void Relabel() override { labels_.Relabel(); }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  Labels labels_;
  QCheckBox* save_;
  QComboBox* area_;
  QSpinBox* delay_;
  QLabel* sizeReason_;  // why saving is off at a larger window
};

// "DLL": the add-on downloads and where the radio station list is read first.
class LibrariesPage : public OptionsPage {
 public:
  LibrariesPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent = nullptr);
  void Relabel() override { labels_.Relabel(); }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  Labels labels_;
  QRadioButton* fromServer_;
  QRadioButton* fromDisk_;
};

// "Design": the looks of the main menu, the table and the secondary windows,
// and the click effects.
class DesignPage : public OptionsPage {
 public:
  DesignPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent = nullptr);
  void Relabel() override { labels_.Relabel(); }

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  // The decorated looks come from the graphics library; without it every
  // design returns to its first entry and the player hears why.
  bool GraphicsLibraryPresent();

  Labels labels_;
  QComboBox* menuDesign_;
  QComboBox* tableDesign_;
  QComboBox* windowDesign_;
  QCheckBox* buttonEffect_;
  QCheckBox* cardEffect_;
};

}  // namespace brisknot::options

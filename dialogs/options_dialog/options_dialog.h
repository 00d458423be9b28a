#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

#include "dialogs/options_dialog/addon_services.h"
#include "dialogs/options_dialog/download_buttons.h"
#include "dialogs/options_dialog/options_environment.h"
#include "settings/words/message_id.h"
#include "settings/words/relabel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace brisknot::options {

class AddonDownloadRunner;
class GeneralPage;
class PageButtons;
class OptionsPage;

// The options: nine pages of settings, each written through the store the
// moment it changes. There is nothing to cancel; "Ok" or Escape closes.
class TFormOptions : public QDialog {
  Q_OBJECT

 public:
  TFormOptions(OptionsEnvironment environment, QWidget* parent = nullptr);
  ~TFormOptions() override;

  // Everything but the window's frame and header: a window design lays
  // itself around it.
  QWidget* content() const { return content_; }
  QTabWidget* pages() const { return pages_; }
  PageButtons* pageButtons() const { return pageButtons_; }
  GeneralPage* generalPage() const { return general_; }
  DownloadButtons& downloads() { return downloads_; }
  // The download buttons work from now on.
  void OfferDownloads(AddonServices services);

 private:
  void AddPage(OptionsPage* page, std::optional<words::MessageId> caption);
  void Relabel();
  void ShowSettings();
  void WearDesign();
  void done(int result) override;

  OptionsEnvironment environment_;
  DownloadButtons downloads_;
  QWidget* content_;
  QTabWidget* pages_;
  PageButtons* pageButtons_;
  QLabel* flag_;
  QPushButton* ok_;
  QProgressBar* progress_;
  std::unique_ptr<AddonDownloadRunner> downloadRunner_;
  GeneralPage* general_;
  std::vector<std::pair<OptionsPage*, std::optional<words::MessageId>>> pageList_;
  words::RelabelSubscription relabel_;
};

}  // namespace brisknot::options

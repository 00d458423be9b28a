#pragma once

#include "resources/runtime/card_pictures.h"
#include "dialogs/options_dialog/download_buttons.h"
#include "dialogs/options_dialog/options_page.h"
#include "dialogs/options_dialog/page_controls.h"

class QLabel;
class QListWidget;

namespace brisknot::options {

// "Cards": the card-face set with its country's flag and a preview of four
// of its cards.
class CardsPage : public OptionsPage {
 public:
  CardsPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent = nullptr);
  void Relabel() override;

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  void Choose(int deck);
  // The message when the deck's library is missing and the preview fell back.
  std::optional<std::string> DrawPreview(int deck);

  QListWidget* faces_;
  QLabel* preview_;
  int previewDeck_ = -1;
  resources::CardPictures pictures_;
};

// "Decks": the back design and how the back changes between deals.
class DecksPage : public OptionsPage {
 public:
  DecksPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent = nullptr);
  void Relabel() override;

 protected:
  void Fill(const settings::Settings& settings) override;

 private:
  void Choose(int back);

  Labels labels_;
  QListWidget* backs_;
  QRadioButton* changeDecks_;
  QRadioButton* alwaysOne_;
  QRadioButton* random_;
  QLabel* backPreview_;  // the first back of the set picked
};

}  // namespace brisknot::options

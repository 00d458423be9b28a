#include "online/countries/country_chooser.h"

#include <QSignalBlocker>

#include "online/countries/country_flag.h"
#include "ui/text/word_text.h"

namespace brisknot::online {

using words::MessageId;

CountryChooser::CountryChooser(QWidget* parent, std::function<void(CountryCode)> changed)
    : QObject(parent),
      continents_(new QComboBox(parent)),
      countries_(new QComboBox(parent)),
      changed_(std::move(changed)) {
  continents_->setObjectName("ContinentList");
  countries_->setObjectName("CountryList");
  countries_->setIconSize(QSize(20, 14));
  for (const MessageId name : {MessageId::Europe, MessageId::Asia, MessageId::NorthAmerica, MessageId::SouthAmerica,
                               MessageId::Oceania, MessageId::Africa}) {
    continents_->addItem(ui::WordText(name));
  }
  connect(continents_, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    chosen_ = {row + 1, 0};
    FillCountries(chosen_.continent);
    changed_(chosen_);
  });
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    chosen_.index = row;
    changed_(chosen_);
  });
  Show(kDefaultCountry);
}

void CountryChooser::Show(CountryCode code) {
  showing_ = true;
  chosen_ = code;
  continents_->setCurrentIndex(code.continent - 1);
  FillCountries(code.continent);
  countries_->setCurrentIndex(code.index);
  showing_ = false;
}

void CountryChooser::SetEnabled(bool enabled) {
  continents_->setEnabled(enabled);
  countries_->setEnabled(enabled);
}

void CountryChooser::FillCountries(int continent) {
  const bool wasShowing = std::exchange(showing_, true);
  countries_->clear();
  for (int index = 0; index < CountryCount(continent); ++index) {
    countries_->addItem(QPixmap::fromImage(CountryFlag({continent, index})), CountryDisplayName({continent, index}));
  }
  countries_->setCurrentIndex(0);
  showing_ = wasShowing;
}

}  // namespace brisknot::online

#pragma once

#include <QComboBox>
#include <QObject>

#include <functional>

#include "online/countries/country_table.h"

namespace brisknot::online {

// The continent list and the country list with flags, as one choice: a new
// continent refills the countries and starts at "Unknown".
class CountryChooser : public QObject {
 public:
  // Builds both lists in `parent`; `changed` hears every choice the player makes.
  CountryChooser(QWidget* parent, std::function<void(CountryCode)> changed);

  void Show(CountryCode code);  // without telling `changed`
  CountryCode chosen() const { return chosen_; }
  void SetEnabled(bool enabled);

  QComboBox& continents() const { return *continents_; }
  QComboBox& countries() const { return *countries_; }

 private:
  void FillCountries(int continent);

  QComboBox* continents_;
  QComboBox* countries_;
  std::function<void(CountryCode)> changed_;
  CountryCode chosen_ = kDefaultCountry;
  bool showing_ = false;
};

}  // namespace brisknot::online

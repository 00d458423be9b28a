#include "online/countries/country_table.h"

#include <array>
#include <span>
#include <string_view>

namespace brisknot::online {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kEurope[] = {
    "Unknown", "Russia", "Albania", "Andorra", "Austria", "Belarus", "Belgium", "Bosnia & Herzegovina", "Bulgaria",
    "Croatia", "Czech Republic", "Denmark", "Estonia", "Faroe Islands", "Finland", "France", "Germany", "Gibraltar",
    "Greece", "Guernsey", "Hungary", "Iceland", "Ireland", "Isle of Man", "Italy", "Jersey", "Latvia",
    "Liechtenstein", "Lithuania", "Luxembourg", "Macedonia", "Malta", "Moldova", "Monaco", "Netherlands", "Norway",
    "Poland", "Portugal", "Romania", "San Marino", "Serbia-Montenegro", "Slovakia", "Slovenia", "Spain", "Sweden",
    "Switzerland", "Ukraine", "Vatican City", "United Kingdom"};

constexpr std::string_view kAsia[] = {
    "Unknown", "Afghanistan", "Armenia", "Azerbaijan", "Bahrain", "Bangladesh", "Bhutan",
    "British Indian Ocean Territory", "Brunei", "Cambodia", "China", "Cyprus", "East Timor", "Georgia", "Hong Kong",
    "India", "Indonesia", "Iran", "Iraq", "Israel", "Japan", "Jordan", "Kazakhstan", "Kuwait", "Kyrgyzstan", "Laos",
    "Lebanon", "Macau", "Malaysia", "Maledives", "Mongolia", "Myanmar", "Nepal", "North Korea", "Oman", "Pakistan",
    "Philippines", "Qatar", "Saudi Arabia", "Singapore", "South Korea", "Sri-Lanka", "Syria", "Taiwan", "Tajikistan",
    "Thailand", "Turkey", "Turkmenistan", "United Arab Emirates", "Uzbekistan", "Vietnam", "Yemen"};

constexpr std::string_view kNorthAmerica[] = {
    "Unknown", "Anguilla", "Antigua and Barbuda", "Aruba", "Bahamas", "Barbados", "Belize", "Bermuda",
    "British Virgin Islands", "Canada", "Cayman Islands", "Costa Rica", "Cuba", "Dominica", "Dominican Republic",
    "El Salvador", "Greenland", "Grenada", "Guatemala", "Haiti", "Honduras", "Jamaica", "Martinique", "Mexico",
    "Montserrat", "Nicaragua", "Panama", "Puerto Rico", "Saint Kitts and Nevis", "Saint Lucia",
    "Saint Pierre and Miquelon", "Saint Vincent and the Grenadines", "Trinidad and Tobago",
    "Turks and Caicos Islands", "USA", "Virgin Islands"};

constexpr std::string_view kSouthAmerica[] = {
    "Unknown", "Argentina", "Bolivia", "Brazil", "Chile", "Colombia", "Equador", "Falkland Islands",
    "Guyana", "Paraquay", "Peru", "South Georgia", "Suriname", "Uruquay", "Venezuela"};

constexpr std::string_view kOceania[] = {
    "Unknown", "American Samoa", "Australia", "Cook Islands", "Fiji", "French Polynesia", "Guam", "Kiribati",
    "Marshall Islands", "Micronesia", "Nauru", "New Zealand", "Niue", "Norfolk Island", "Northern Mariana Islands",
    "Palau", "Papua New Guinea", "Pitcairn Islands", "Samoa", "Solomon Islands", "Tonga", "Tuvalu", "Vanuatu",
    "Wallis and Futuna"};

constexpr std::string_view kAfrica[] = {
    "Unknown", "Algeria", "Angola", "Benin", "Botswana", "Burkina Faso", "Burundi", "Cameroon", "Cape Verde",
    "Central African Republic", "Chad", "Comoros", "Congo Republic", "Congo Democratic Republic", "Djibouti", "Egypt",
    "Equatorial Guinea", "Eritrea", "Ethiopia", "Gabon", "Gambia", "Ghana", "Guinea", "Guinea-Bissau",
    "Ivory Coast (Cote Divoire)", "Kenya", "Lesotho", "Liberia", "Libya", "Madagascar", "Malawi", "Mali",
    "Mauretania", "Mauritius", "Morocco", "Mozambique", "Namibia", "Niger", "Nigeria", "Rwanda", "Saint Helena",
    "Sao Tome and Principe", "Senegal", "Seychelles", "Sierra Leone", "Somalia", "South Africa", "Sudan",
    "Swaziland", "Tanzania", "Togo", "Tunisia", "Uganda", "Zambia", "Zimbabwe"};

constexpr std::array<Names, kContinentCount> kContinents = {Names(kEurope),  Names(kAsia),    Names(kNorthAmerica),
                                                            Names(kSouthAmerica), Names(kOceania), Names(kAfrica)};

// Short names too long for the server's field, cut by hand.
struct Abbreviation {
  CountryCode code;
  std::string_view shortName;
};

constexpr Abbreviation kAbbreviations[] = {
    {{1, 7}, "Bosnia_Herz."},     {{1, 40}, "Serbia-Mont."},     {{2, 7}, "B.I.O.T."},
    {{2, 48}, "UAE"},             {{3, 2}, "Antigua-Barbuda"},   {{3, 8}, "BVI"},
    {{3, 14}, "Dominican_Rep."},  {{3, 28}, "Saint_Kitts_N."},   {{3, 30}, "Saint_Pierre_M."},
    {{3, 31}, "S.V._Grenadines"}, {{3, 32}, "Trinidad_Tobago"},  {{3, 33}, "Turks_Caicos_I."},
    {{4, 7}, "Falkland_Isl."},    {{5, 5}, "Fr._Polynesia"},     {{5, 8}, "Marshall_Isl."},
    {{5, 14}, "N._Mariana_Isl."}, {{5, 16}, "Papua_New_G."},     {{5, 17}, "Pitcairn_Isl."},
    {{5, 23}, "Wallis-Futuna"},   {{6, 9}, "CAR"},               {{6, 13}, "Congo_DR"},
    {{6, 16}, "Eq._Guinea"},      {{6, 24}, "Cote_Divoire"},     {{6, 41}, "Sao_Tome_Pr."},
    {{6, 12}, ""}};

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool Exists(CountryCode code) {
  return code.continent >= 1 && code.continent <= kContinentCount && code.index >= 0 &&
         code.index < CountryCount(code.continent);
}

}  // namespace

int CountryCount(int continent) {
  if (continent < 1 || continent > kContinentCount) return 0;
  return int(kContinents[continent - 1].size());
}

QString CountryDisplayName(CountryCode code) {
  if (!Exists(code)) return {};
  return FromView(kContinents[code.continent - 1][code.index]);
}

QString CountryShortName(CountryCode code) {
  for (const Abbreviation& abbreviation : kAbbreviations) {
    if (abbreviation.code == code) return FromView(abbreviation.shortName);
  }
  return CountryDisplayName(code).replace(' ', '_');
}

QString CountryCodeText(CountryCode code) {
  return QString::number(code.continent) + "-" + QString::number(code.index).rightJustified(3, '0');
}

std::optional<CountryCode> ParseCountryCode(const QString& text) {
  if (text.size() != 5 || text[1] != '-') return std::nullopt;
  for (const int at : {0, 2, 3, 4}) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  }
  const CountryCode code{text[0].digitValue(), text.mid(2).toInt()};
  if (!Exists(code)) return std::nullopt;
  return code;
}

}  // namespace brisknot::online

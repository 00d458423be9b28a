#include "online/standings/standing_rows.h"

#include <cmath>

#include "platform/codepage.h"

namespace brisknot::online {
namespace {

constexpr std::size_t kClubNameLength = 20;
constexpr std::size_t kClubScoreLength = 6;

QString FromClub(const std::string& cp1251) { return QString::fromStdString(platform::Cp1251ToUtf8(cp1251)); }

char SexOf(const std::string& r07) { return r07.empty() ? 'M' : r07.front(); }

}  // namespace

std::vector<StandingRow> RowsOfResults(const club::TopTen& records, HomeShown home) {
  std::vector<StandingRow> rows;
  for (const club::TQelRecord& record : records) {
    if (record.Nick == "#") continue;
    StandingRow row;
    row.place = record.Place;
    row.sex = SexOf(record.R07);
    row.nick = FromClub(record.Nick);
    row.home = FromClub(record.City);
    if (home == HomeShown::kCityAndCountry) {
      row.home += ", " + FromClub(record.Country);
    } else {
      row.country = ParseCountryCode(FromClub(record.Country));
    }
    row.value = QString::number(record.Score);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<StandingRow> RowsOfRatingList(const std::array<club::TQelTop10, 10>& list) {
  std::vector<StandingRow> rows;
  for (const club::TQelTop10& entry : list) {
    if (entry.Nick.empty()) continue;
    rows.push_back({static_cast<long long>(rows.size()) + 1, ParseCountryCode(FromClub(entry.Country)), entry.Sex,
                    FromClub(entry.Nick), FromClub(entry.City), RatingText(entry.Rating)});
  }
  return rows;
}

std::vector<StandingRow> RowsOfClubTopTen(const std::array<std::string, 10>& lines) {
  std::vector<StandingRow> rows;
  for (const std::string& line : lines) {
    StandingRow row;
    row.place = static_cast<long long>(rows.size()) + 1;
    row.nick = FromClub(line.substr(0, kClubNameLength)).trimmed();
    if (line.size() > kClubNameLength) row.value = FromClub(line.substr(kClubNameLength, kClubScoreLength)).trimmed();
    rows.push_back(std::move(row));
  }
  return rows;
}

QString RatingText(double rating) {
  const double thousandths = std::nearbyint(rating * 1000);
  // A club reply cannot be trusted to hold a number that prints.
  if (!std::isfinite(thousandths)) return "?";
  return QString::number(thousandths / 1000 + 0.0, 'f', 3).replace('.', ',');
}

}  // namespace brisknot::online

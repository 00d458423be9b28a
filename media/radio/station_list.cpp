#include "media/radio/station_list.h"

#include <QStringList>

#include "platform/codepage.h"

namespace brisknot::radio {
namespace {

constexpr std::size_t kIdStart = 4, kIdLength = 7;

template <typename Visit>
void ForEachStationLine(std::string_view list, Visit visit) {
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty() && line.front() != '#') visit(line);
  }
}

QString Text(std::string_view cp1251) { return QString::fromStdString(platform::Cp1251ToUtf8(cp1251)); }

QString Identifier(std::string_view line) { return line.size() > kIdStart ? Text(line.substr(kIdStart, kIdLength)) : QString(); }

QString Field(const QStringList& fields, int number) { return fields.size() >= number ? fields[number - 1] : QString(); }

}  // namespace

std::vector<ListedStation> StationsOfCountry(std::string_view list, std::string_view countryCode) {
  std::vector<ListedStation> stations;
  ForEachStationLine(list, [&](std::string_view line) {
    if (line.substr(0, 3) != countryCode) return;
    stations.push_back({Identifier(line), Field(Text(line).split('#'), 3)});
  });
  return stations;
}

std::optional<StationDetails> FindStation(std::string_view list, const QString& id) {
  std::optional<StationDetails> found;
  ForEachStationLine(list, [&](std::string_view line) {
    if (found || Identifier(line) != id) return;
    const QStringList fields = Text(line).split('#');
    found = StationDetails{Field(fields, 3), Field(fields, 4), Field(fields, 5), Field(fields, 6)};
  });
  return found;
}

}  // namespace brisknot::radio

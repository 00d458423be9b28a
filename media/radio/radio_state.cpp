#include "media/radio/radio_state.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "media/radio/radio_countries.h"
#include "platform/codepage.h"

namespace brisknot::radio {
namespace {

std::string Cp1251(const QString& text) {
  return platform::Utf8ToCp1251(text.toStdString()).value_or(text.toLatin1().toStdString());
}

std::optional<int> Number(const QString& line, int low, int high) {
  bool ok = false;
  const int value = line.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return std::clamp(value, low, high);
}

}  // namespace

RadioState DefaultRadioState(const QString& clubServerBase) {
  QUrl station(clubServerBase);
  station.setPort(station.port(80) + 1);
  station.setPath("/lounge");
  return {"Brisknot Lounge", station.toString(), "Russian Federation", "RRADIO_LOGO_BRK0001", false, 30, 0};
}

RadioState ReadRadioState(const std::optional<std::string>& file, RadioState state) {
  if (!file) return state;
  QStringList lines = QString::fromStdString(platform::Cp1251ToUtf8(*file)).split('\n');
  for (QString& line : lines) line.remove('\r');
  const auto text = [&](int number, QString& into) {
    if (lines.size() >= number) into = lines[number - 1];
  };
  text(1, state.stationName);
  text(2, state.address);
  text(3, state.country);
  text(4, state.logo);
  if (lines.size() >= 5) state.playing = lines[4].trimmed() == "1";
  if (lines.size() >= 6) state.volume = Number(lines[5], 0, 100).value_or(state.volume) / 10 * 10;
  if (lines.size() >= 7) state.filter = Number(lines[6], 0, kRadioCountryCount - 1).value_or(state.filter);
  return state;
}

std::string RadioStateText(const RadioState& s) {
  const QStringList lines = {s.stationName,           s.address, s.country, s.logo, s.playing ? "1" : "0",
                             QString::number(s.volume), QString::number(s.filter)};
  return Cp1251(lines.join("\r\n") + "\r\n");
}

QString VolumePictureName(int volume) {
  const int step = (std::clamp(volume, 0, 100) + 9) / 10;
  return QString("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0'));
}

}  // namespace brisknot::radio

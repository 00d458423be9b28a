#pragma once

#include <QString>

#include <optional>
#include <string>

namespace brisknot::radio {

// What the radio remembers between runs, in "QelRadio.ini": seven lines in
// this order, Windows-1251 text.
struct RadioState {
  QString stationName;
  QString address;
  QString country;
  QString logo;
  bool playing = false;  // was playing when the program closed
  int volume = 30;       // 0 to 100 in steps of 10
  int filter = 0;        // country filter, position in the country list

  bool operator==(const RadioState&) const = default;
};

// The radio's own station before any choice: the club's lounge, on the
// stations' port beside the club server's HTTP port.
RadioState DefaultRadioState(const QString& clubServerBase);

// The file's lines over the defaults; a missing, short or damaged file keeps
// the defaults for what it does not give.
RadioState ReadRadioState(const std::optional<std::string>& file, RadioState defaults);
std::string RadioStateText(const RadioState& state);

// "RRADIO_VOLUME" and two digits: "00" for silence, "01" up to 10, "02" up to
// 20 and so on to "10".
QString VolumePictureName(int volume);

}  // namespace brisknot::radio

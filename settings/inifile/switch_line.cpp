#include "settings/inifile/switch_line.h"

#include <algorithm>

namespace brisknot::settings {
namespace {

constexpr char kUnset = '#';

template <typename Value>
void ReadDigit(char character, int lowest, int highest, Value& value) {
  const int digit = character - '0';
  if (digit >= lowest && digit <= highest) value = static_cast<Value>(digit);
}

template <typename Value>
char DigitOf(Value value, int lowest, int highest) {
  const int number = static_cast<int>(value);
  return number >= lowest && number <= highest ? static_cast<char>('0' + number) : kUnset;
}

char FlagOf(bool on) { return on ? '1' : '0'; }

// Sound effects and music share one position: 0 both off, 1 both on, 2 sound
// only, 3 music only.
void ReadSoundAndMusic(char character, Settings& settings) {
  if (character < '0' || character > '3') return;
  settings.soundOn = character == '1' || character == '2';
  settings.musicOn = character == '1' || character == '3';
}

char SoundAndMusicOf(const Settings& settings) {
  if (settings.soundOn == settings.musicOn) return FlagOf(settings.soundOn);
  return settings.soundOn ? '2' : '3';
}

void ReadSwitch(size_t position, char character, Settings& s) {
  switch (position) {
    case 1:
      ReadDigit(character, 0, 9, s.language);
      break;
    case 2:
      ReadSoundAndMusic(character, s);
      break;
    case 3:
      s.animatedPictures = character != '0';
      break;
    case 4:
      s.clubTableMode = character == '2' ? ClubTableMode::kRatings : ClubTableMode::kScores;
      break;
    case 5:
      s.networkPlay = character == '1';
      break;
    case 6:
      s.ownMouseCursor = character != '0';
      break;
    case 7:
      ReadDigit(character, 1, 6, s.cardFlightSpeed);
      break;
    case 8:
      ReadDigit(character, 1, 5, s.windowSize);
      break;
    case 9:
      s.uniqueStartReported = character == 'R';
      break;
    case 10:
      s.likeSent = character == 'L';
      break;
    case 11:
      s.radioListFromServer = character == '0';
      break;
    case 12:
      ReadDigit(character, 1, 7, s.titleColour);
      break;
    case 13:
      s.newStyleButtons = character == '1';
      break;
    case 14:
      s.decoratedWindowDesign = character == '1';
      break;
    case 15:
      ReadDigit(character, 1, 3, s.dialogHeaderStyle);
      break;
    case 16:
      ReadDigit(character, 0, 1, s.mainMenuDesign);
      break;
    case 17:
      ReadDigit(character, 0, 1, s.gameTableDesign);
      break;
    case 18:
      ReadDigit(character, 0, 1, s.buttonClickEffect);
      break;
    case 19:
      ReadDigit(character, 0, 1, s.cardClickEffect);
      break;
    default:
      break;  // position 20 is not used
  }
}

}  // namespace

void ReadSwitchLine(std::string_view line, Settings& settings) {
  const size_t used = std::min(line.size(), kSwitchLineLength);
  for (size_t position = 1; position <= used; ++position) {
    ReadSwitch(position, line[position - 1], settings);
  }
}

std::string FormatSwitchLine(const Settings& s) {
  std::string line(kSwitchLineLength, kUnset);
  const auto set = [&line](size_t position, char character) { line[position - 1] = character; };
  set(1, DigitOf(s.language, 0, 9));
  set(2, SoundAndMusicOf(s));
  set(3, FlagOf(s.animatedPictures));
  set(4, s.clubTableMode == ClubTableMode::kRatings ? '2' : '1');
  set(5, FlagOf(s.networkPlay));
  set(6, FlagOf(s.ownMouseCursor));
  set(7, DigitOf(s.cardFlightSpeed, 1, 6));
  set(8, DigitOf(s.windowSize, 1, 5));
  if (s.uniqueStartReported) set(9, 'R');
  if (s.likeSent) set(10, 'L');
  set(11, s.radioListFromServer ? '0' : '1');  // stored inverted
  set(12, DigitOf(s.titleColour, 1, 7));
  set(13, FlagOf(s.newStyleButtons));
  set(14, FlagOf(s.decoratedWindowDesign));
  set(15, DigitOf(s.dialogHeaderStyle, 1, 3));
  set(16, DigitOf(s.mainMenuDesign, 0, 1));
  set(17, DigitOf(s.gameTableDesign, 0, 1));
  set(18, FlagOf(s.buttonClickEffect));
  set(19, FlagOf(s.cardClickEffect));
  return line;
}

}  // namespace brisknot::settings

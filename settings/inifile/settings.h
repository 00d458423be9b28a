#pragma once

#include <string>

namespace brisknot::settings {

enum class ClubTableMode { kScores = 1, kRatings = 2 };
enum class WindowSize { kSmall = 1, kFullScreen = 2, kMedium1 = 3, kMedium2 = 4, kLarge = 5 };
enum class Design { kCustomisable = 0, kDecorated = 1 };
enum class GifCaptureArea { kMainWindow = 1, kWholeScreen = 2 };
// How well the computer plays in unrated matches against it.
enum class ComputerLevel { kBeginner = 0, kStandard = 1, kExpert = 2 };

struct FontSetting {
  std::string name;
  int scalePercent = 100;

  bool operator==(const FontSetting&) const = default;
};

// The two service addresses kept in the settings file, in their enciphered
// form. Their built-in values belong to the online services, which hand them
// to the reader.
struct ServiceAddresses {
  std::string worldTopTen;
  std::string statistics;
};

// Every value the settings file keeps, with its default. Text is UTF-8, except
// the enciphered service addresses, which are kept byte for byte as stored.
// A default-constructed value has empty service addresses; DefaultSettings()
// fills them in.
struct Settings {
  // The general switches.
  int language = 0;  // language index, 0 English to 9 Korean
  bool soundOn = true;
  bool musicOn = true;
  bool animatedPictures = true;
  ClubTableMode clubTableMode = ClubTableMode::kScores;
  bool networkPlay = false;
  bool ownMouseCursor = true;
  int cardFlightSpeed = 4;  // 1 to 6
  bool cardFlights = true;  // kept beside the file (side_settings.h), which has no line for it
  ComputerLevel computerLevel = ComputerLevel::kStandard;  // kept beside the file as well
  WindowSize windowSize = WindowSize::kSmall;
  // Both start off so that the first start reports itself as unique.
  bool uniqueStartReported = false;
  bool likeSent = false;
  bool radioListFromServer = true;
  int titleColour = 1;  // colour variant of the title pictures, 1 to 7
  bool newStyleButtons = false;
  bool decoratedWindowDesign = false;
  int dialogHeaderStyle = 2;  // 1 to 3
  Design mainMenuDesign = Design::kCustomisable;
  Design gameTableDesign = Design::kCustomisable;
  bool buttonClickEffect = true;
  bool cardClickEffect = true;

  int cardFaceSet = 0;  // position in the card-face list, from 0
  int backDesign = 0;   // position in the back-design list, 0 to 12
  bool sameBackAlways = false;
  int rulesVariant = 1;  // 1 Classic, 2 Oklahoma, 3 Straight

  FontSetting decorativeFont{"Comic Sans MS"};
  FontSetting serifFont{"Comic Sans MS"};
  FontSetting firstSpecialFont{"FixedSys"};
  FontSetting secondSpecialFont{"Courier New"};

  // The network game's server to join.
  std::string networkAddress = "127.0.0.1";
  std::string networkPort = "25666";

  int backgroundDesign = 2;  // 1 to 10
  int backgroundColour = 0;  // colour variant, 0 to 6

  std::string playerName = "Mr.X";

  // The world top ten and statistics.
  std::string worldTopTenAddress;
  std::string nick = "Incognito";  // at most 12 characters
  std::string country = "1-001";   // continent digit, "-", three-digit country number
  std::string city = "Moscow";     // at most 15 characters
  char sex = 'M';                  // 'M' or 'W'
  std::string statisticsAddress;

  bool saveGamesAsGif = false;
  GifCaptureArea gifCaptureArea = GifCaptureArea::kMainWindow;
  int gifFrameDelayMs = 1000;

  bool operator==(const Settings&) const = default;
};

inline Settings DefaultSettings(const ServiceAddresses& builtIn) {
  Settings settings;
  settings.worldTopTenAddress = builtIn.worldTopTen;
  settings.statisticsAddress = builtIn.statistics;
  return settings;
}

}  // namespace brisknot::settings

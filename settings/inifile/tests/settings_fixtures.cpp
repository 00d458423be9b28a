#include "settings_fixtures.h"

#include <gtest/gtest.h>

#include "settings/inifile/settings_writer.h"

namespace brisknot::settings::testing {

std::string SampleFile() {
  return "<# General>\r\n"
         "12021063RL151131100#\r\n"
         "<# Cards>\r\n"
         "7\r\n"
         "<# Decks>\r\n"
         "121\r\n"
         "<# Individual>\r\n"
         "3#####\r\n"
         "<# Fonts>\r\n"
         "Arial\r\n"
         "Times New Roman\r\n"
         "Terminus\r\n"
         "Liberation Mono\r\n"
         "90\r\n"
         "110\r\n"
         "100\r\n"
         "125\r\n"
         "<# IP & Port>\r\n"
         "192.168.0.7\r\n"
         "30000\r\n"
         "<# Background>\r\n"
         "103\r\n"
         "<# Name Of Player>\r\n"
         "\xC8\xE2\xE0\xED\r\n"  // Иван
         "<# World Top Ten>\r\n"
         "Zm9vYmFy\r\n"
         "Vanya\r\n"
         "2-051\r\n"
         "\xD2\xE2\xE5\xF0\xFC\r\n"  // Тверь
         "W\r\n"
         "YmF6cXV4\r\n"
         "<# Save Games as GIF>\r\n"
         "\xE8\r\n"
         "2\r\n"
         "500\r\n";
}

Settings SampleSettings() {
  Settings s;
  s.language = 1;
  s.soundOn = true;
  s.musicOn = false;
  s.animatedPictures = false;
  s.clubTableMode = ClubTableMode::kRatings;
  s.networkPlay = true;
  s.ownMouseCursor = false;
  s.cardFlightSpeed = 6;
  s.windowSize = WindowSize::kMedium1;
  s.uniqueStartReported = true;
  s.likeSent = true;
  s.radioListFromServer = false;
  s.titleColour = 5;
  s.newStyleButtons = true;
  s.decoratedWindowDesign = true;
  s.dialogHeaderStyle = 3;
  s.mainMenuDesign = Design::kDecorated;
  s.gameTableDesign = Design::kDecorated;
  s.buttonClickEffect = false;
  s.cardClickEffect = false;
  s.cardFaceSet = 7;
  s.backDesign = 12;
  s.sameBackAlways = true;
  s.rulesVariant = 3;
  s.decorativeFont = {"Arial", 90};
  s.serifFont = {"Times New Roman", 110};
  s.firstSpecialFont = {"Terminus", 100};
  s.secondSpecialFont = {"Liberation Mono", 125};
  s.networkAddress = "192.168.0.7";
  s.networkPort = "30000";
  s.backgroundDesign = 10;
  s.backgroundColour = 3;
  s.playerName = "Иван";
  s.worldTopTenAddress = "Zm9vYmFy";
  s.nick = "Vanya";
  s.country = "2-051";
  s.city = "Тверь";
  s.sex = 'W';
  s.statisticsAddress = "YmF6cXV4";
  s.saveGamesAsGif = true;
  s.gifCaptureArea = GifCaptureArea::kWholeScreen;
  s.gifFrameDelayMs = 500;
  return s;
}

std::string DefaultFile() {
  return "<# General>\r\n"
         "01110141##010020011#\r\n"
         "<# Cards>\r\n"
         "0\r\n"
         "<# Decks>\r\n"
         "000\r\n"
         "<# Individual>\r\n"
         "1#####\r\n"
         "<# Fonts>\r\n"
         "Comic Sans MS\r\n"
         "Comic Sans MS\r\n"
         "FixedSys\r\n"
         "Courier New\r\n"
         "100\r\n"
         "100\r\n"
         "100\r\n"
         "100\r\n"
         "<# IP & Port>\r\n"
         "127.0.0.1\r\n"
         "25666\r\n"
         "<# Background>\r\n"
         "020\r\n"
         "<# Name Of Player>\r\n"
         "Mr.X\r\n"
         "<# World Top Ten>\r\n"
         "V29ybGRUb3A\r\n"
         "Incognito\r\n"
         "1-001\r\n"
         "Moscow\r\n"
         "M\r\n"
         "U3RhdGlzdGljcw\r\n"
         "<# Save Games as GIF>\r\n"
         "\xEB\r\n"
         "1\r\n"
         "1000\r\n";
}

std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < file.size();) {
    const size_t end = file.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(file.substr(start));
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string FileOf(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

}  // namespace brisknot::settings::testing

namespace brisknot::settings {

void PrintTo(const Settings& settings, std::ostream* out) {
  const std::optional<std::string> file = FormatSettings(settings);
  *out << (file ? ::testing::PrintToString(*file) : "<not storable>");
}

}  // namespace brisknot::settings

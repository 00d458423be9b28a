#include "settings/inifile/switch_line.h"

#include <gtest/gtest.h>

#include <functional>

namespace brisknot::settings {
namespace {

TEST(SwitchLineTest, EachPositionReadsAsItsTableSays) {
  const struct {
    std::string line;
    std::function<void(Settings&)> expect;  // applied to the defaults
  } cases[] = {
      {"", [](Settings&) {}},
      {"1", [](Settings& s) { s.language = 1; }},
      {"9", [](Settings& s) { s.language = 9; }},
      {"X", [](Settings&) {}},
      {"#0", [](Settings& s) { s.soundOn = s.musicOn = false; }},
      {"#2", [](Settings& s) { s.musicOn = false; }},
      {"#3", [](Settings& s) { s.soundOn = false; }},
      {"#4", [](Settings&) {}},
      {"##0", [](Settings& s) { s.animatedPictures = false; }},
      {"###2", [](Settings& s) { s.clubTableMode = ClubTableMode::kRatings; }},
      {"####1", [](Settings& s) { s.networkPlay = true; }},
      {"#####0", [](Settings& s) { s.ownMouseCursor = false; }},
      {"######6", [](Settings& s) { s.cardFlightSpeed = 6; }},
      {"######7", [](Settings&) {}},
      {"#######5", [](Settings& s) { s.windowSize = WindowSize::kLarge; }},
      {"#######0", [](Settings&) {}},
      {"########R", [](Settings& s) { s.uniqueStartReported = true; }},
      {"#########L", [](Settings& s) { s.likeSent = true; }},
      {"##########", [](Settings&) {}},  // too short for the radio switch
      {"##########1", [](Settings& s) { s.radioListFromServer = false; }},
      {"###########", [](Settings& s) { s.radioListFromServer = false; }},
      {"##########0", [](Settings&) {}},
      {"##########07", [](Settings& s) { s.titleColour = 7; }},
      {"##########08", [](Settings&) {}},
      {"##########0#1", [](Settings& s) { s.newStyleButtons = true; }},
      {"##########0##1", [](Settings& s) { s.decoratedWindowDesign = true; }},
      {"##########0###3", [](Settings& s) { s.dialogHeaderStyle = 3; }},
      {"##########0###4", [](Settings&) {}},
      {"##########0####1", [](Settings& s) { s.mainMenuDesign = Design::kDecorated; }},
      {"##########0#####1", [](Settings& s) { s.gameTableDesign = Design::kDecorated; }},
      {"##########0######0", [](Settings& s) { s.buttonClickEffect = false; }},
      {"##########0#######0", [](Settings& s) { s.cardClickEffect = false; }},
      {"##########0#######2", [](Settings&) {}},
      {"##########0########0000", [](Settings&) {}},  // position 20 and beyond: unused
  };
  for (const auto& c : cases) {
    Settings read;
    ReadSwitchLine(c.line, read);
    Settings expected;
    c.expect(expected);
    EXPECT_EQ(read, expected) << '"' << c.line << '"';
  }
}

TEST(SwitchLineTest, WritesTwentyCharactersThatReadBack) {
  EXPECT_EQ(FormatSwitchLine(Settings{}), "01110141##010020011#");
  Settings settings;
  settings.soundOn = false;
  settings.radioListFromServer = false;
  settings.uniqueStartReported = true;
  settings.windowSize = WindowSize::kMedium2;
  const std::string line = FormatSwitchLine(settings);
  EXPECT_EQ(line, "03110144R#110020011#");
  Settings read;
  ReadSwitchLine(line, read);
  EXPECT_EQ(read, settings);
}

TEST(SwitchLineTest, OutOfRangeValuesAreWrittenAsUnset) {
  Settings settings;
  settings.language = 12;
  settings.cardFlightSpeed = 0;
  settings.dialogHeaderStyle = 4;
  const std::string line = FormatSwitchLine(settings);
  EXPECT_EQ(line, "#11101#1##0100#0011#");
  Settings read;
  ReadSwitchLine(line, read);
  EXPECT_EQ(read, Settings{});
}

}  // namespace
}  // namespace brisknot::settings

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace brisknot::settings {

// The settings file is a fixed sequence of lines: every value has its line
// number, and the headers between them count as lines too.
inline constexpr std::string_view kSettingsFileName = "Brisknot.ini";
inline constexpr size_t kSettingsLineCount = 35;
inline constexpr std::string_view kLineEnd = "\r\n";

enum SettingsLine : size_t {
  kGeneralHeaderLine = 1,
  kSwitchLine = 2,
  kCardsHeaderLine = 3,
  kCardFaceLine = 4,
  kDecksHeaderLine = 5,
  kBackLine = 6,
  kIndividualHeaderLine = 7,
  kGameSwitchLine = 8,
  kFontsHeaderLine = 9,
  kDecorativeFontLine = 10,
  kSerifFontLine = 11,
  kFirstSpecialFontLine = 12,
  kSecondSpecialFontLine = 13,
  kDecorativeScaleLine = 14,
  kSerifScaleLine = 15,
  kFirstSpecialScaleLine = 16,
  kSecondSpecialScaleLine = 17,
  kNetworkHeaderLine = 18,
  kNetworkAddressLine = 19,
  kNetworkPortLine = 20,
  kBackgroundHeaderLine = 21,
  kBackgroundLine = 22,
  kPlayerHeaderLine = 23,
  kPlayerNameLine = 24,
  kWorldTopTenHeaderLine = 25,
  kWorldTopTenAddressLine = 26,
  kNickLine = 27,
  kCountryLine = 28,
  kCityLine = 29,
  kSexLine = 30,
  kStatisticsAddressLine = 31,
  kGifHeaderLine = 32,
  kSaveGifLine = 33,
  kGifCaptureAreaLine = 34,
  kGifFrameDelayLine = 35,
};

struct HeaderLine {
  SettingsLine line;
  std::string_view text;
};

inline constexpr std::array<HeaderLine, 10> kHeaderLines = {{
    {kGeneralHeaderLine, "<# General>"},
    {kCardsHeaderLine, "<# Cards>"},
    {kDecksHeaderLine, "<# Decks>"},
    {kIndividualHeaderLine, "<# Individual>"},
    {kFontsHeaderLine, "<# Fonts>"},
    {kNetworkHeaderLine, "<# IP & Port>"},
    {kBackgroundHeaderLine, "<# Background>"},
    {kPlayerHeaderLine, "<# Name Of Player>"},
    {kWorldTopTenHeaderLine, "<# World Top Ten>"},
    {kGifHeaderLine, "<# Save Games as GIF>"},
}};

// Line 33 holds one byte: Cyrillic и (on) or л (off) in Windows-1251.
inline constexpr char kGifSavingOn = '\xE8';
inline constexpr char kGifSavingOff = '\xEB';

inline constexpr size_t kMaxNickLength = 12;
inline constexpr size_t kMaxCityLength = 15;

}  // namespace brisknot::settings

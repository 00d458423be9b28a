#include "media/radio/radio_state.h"

#include <gtest/gtest.h>

namespace brisknot::radio {
namespace {

TEST(RadioState, VolumePictures) {
  const struct {
    int volume;
    const char* picture;
  } cases[] = {{0, "RRADIO_VOLUME00"}, {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"},
               {30, "RRADIO_VOLUME03"}, {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
  for (const auto& c : cases) EXPECT_EQ(VolumePictureName(c.volume), c.picture) << c.volume;
}

TEST(RadioState, TheDefaultStationIsTheClubsLounge) {
  const RadioState state = DefaultRadioState("http://club.example.org:8090");
  EXPECT_EQ(state.address, "http://club.example.org:8091/lounge");
  EXPECT_EQ(state.country, "Russian Federation");
  EXPECT_FALSE(state.playing);
  EXPECT_EQ(state.volume, 30);
  EXPECT_EQ(state.filter, 0);
}

TEST(RadioState, SevenLinesWrittenAndReadBack) {
  const RadioState state{QString::fromUtf8("Радио Ру"), "http://a/b", "Russian Federation", "RRADIO_LOGO_A", true, 70, 14};
  const std::string text = RadioStateText(state);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  EXPECT_EQ(ReadRadioState(text, DefaultRadioState("http://h:1")), state);
}

TEST(RadioState, WhatTheFileDoesNotGiveKeepsItsDefault) {
  const RadioState defaults = DefaultRadioState("http://h:1");
  const struct {
    const char* what;
    std::optional<std::string> file;
    RadioState expected;
  } cases[] = {
      {"no file", std::nullopt, defaults},
      {"four lines", "N\nA\nC\nL\n", {"N", "A", "C", "L", false, 30, 0}},
      {"bad numbers", "N\nA\nC\nL\n1\nloud\n-\n", {"N", "A", "C", "L", true, 30, 0}},
      {"out of range", "N\nA\nC\nL\n0\n250\n99\n", {"N", "A", "C", "L", false, 100, 27}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRadioState(c.file, defaults), c.expected) << c.what;
}

}  // namespace
}  // namespace brisknot::radio

#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "media/audio_library.h"
#include "media/radio/radio.h"
#include "server/club_server.h"

namespace brisknot::radio::testing {

// A club server on loopback whose own stations the radio lists from its folder,
// played through the real audio layer (Qt Multimedia on GStreamer, into the
// stand-in sink of a machine without sound).
class ClubRadioTest : public ::testing::Test {
 protected:
  // `stem` names the test's folder, which the test removes when it ends.
  explicit ClubRadioTest(const std::string& stem)
      : folder_(std::filesystem::temp_directory_path() / (stem + std::to_string(::getpid()))) {}

  void SetUp() override {
    media::PrepareAudioBackend();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(club_.Start());
    std::filesystem::copy_file(folder_ / "club" / "downloads" / kDiskListFile, folder_ / kDiskListFile);
  }
  void TearDown() override {
    club_.Stop();
    std::filesystem::remove_all(folder_);
  }

  // Opens real streams and keeps the latest one in `last`, for the test to watch.
  media::StreamOpener Opener(media::AudioStream*& last) const {
    return [this, &last](const QUrl& address) {
      auto stream = audio_.OpenStream(address);
      last = stream.get();
      return stream;
    };
  }

  const std::filesystem::path folder_;
  server::ClubServer club_{ClubConfig(folder_ / "club")};
  const media::AudioLibrary audio_{media::AudioLibrary::WithoutDevice{}};
  media::AudioStream* last_ = nullptr;
  Radio radio_{Opener(last_), folder_, RadioState{}};

 private:
  static server::ServerConfig ClubConfig(const std::filesystem::path& data) {
    server::ServerConfig config;
    config.data_dir = data;
    config.http_port = 0;
    config.relay_port = 0;
    return config;
  }
};

}  // namespace brisknot::radio::testing

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "media/midi/audio_output_places.h"
#include "media/midi/fluid_tune_player.h"
#include "media/midi/menu_tune.h"
#include "platform/testing/mapped_files.h"

// FluidSynth is opened when the tune first plays to an output, not at start:
// a machine with no audio output never maps it. The tests run in this order,
// each in a process of its own under ctest.
namespace brisknot::midi {
namespace {

namespace fs = std::filesystem;

using platform::testing::Mapped;

class FluidOnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_ / "snd"); }
  void TearDown() override { fs::remove_all(folder_); }

  void Touch(const fs::path& file) { std::ofstream(folder_ / file).put('x'); }
  // A machine whose only audio places are in the test's folder.
  AudioPlaces Places() const { return AudioPlaces{false, {folder_ / "pulse-native"}, folder_ / "snd"}; }

  // One empty track: format 0, 96 ticks a quarter, End of Track.
  fs::path SilentTune() const {
    const fs::path file = folder_ / "silent.mid";
    const char bytes[] = "MThd\0\0\0\x06\0\0\0\x01\0\x60"
                         "MTrk\0\0\0\x04\0\xff\x2f\0";
    std::ofstream(file, std::ios::binary).write(bytes, sizeof(bytes) - 1);
    return file;
  }

  const fs::path folder_ = fs::temp_directory_path() / ("fluid_on_demand_" + std::to_string(::getpid()));
};

TEST_F(FluidOnDemandTest, NoAudioOutputLeavesFluidSynthUnmapped) {
  ASSERT_FALSE(Mapped("libfluidsynth")) << "FluidSynth is mapped at start";
  Touch("snd/controlC0");
  FluidTunePlayer player(DefaultSoundfont(), FluidTunePlayer::Output::kSoundServer, Places());
  EXPECT_FALSE(player.Play(SilentTune()));
  EXPECT_FALSE(player.IsUsable());
  EXPECT_FALSE(Mapped("libfluidsynth"));
}

TEST_F(FluidOnDemandTest, PlayingOpensFluidSynth) {
  if (!fs::exists(DefaultSoundfont())) GTEST_SKIP() << "no soundfont at " << DefaultSoundfont();
  FluidTunePlayer player(DefaultSoundfont(), FluidTunePlayer::Output::kDiscarded, Places());
  EXPECT_TRUE(player.Play(SilentTune()));
  EXPECT_TRUE(player.IsUsable());
  EXPECT_TRUE(Mapped("libfluidsynth"));
}

TEST_F(FluidOnDemandTest, AnOutputIsSeenBySocketDeviceOrNamedServer) {
  struct Case {
    const char* name;
    const char* file;  // made in the folder, if any
    bool serverNamed;
    bool expected;
  };
  const Case cases[] = {
      {"nothing", nullptr, false, false},
      {"only a capture device and a control", "snd/pcmC0D0c", false, false},
      {"a playback device", "snd/pcmC1D3p", false, true},
      {"the sound server's socket", "pulse-native", false, true},
      {"a server named elsewhere", nullptr, true, true},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    SetUp();
    Touch("snd/controlC0");
    if (c.file) Touch(c.file);
    AudioPlaces places = Places();
    places.serverNamed = c.serverNamed;
    EXPECT_EQ(MayHaveAudioOutput(places), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace brisknot::midi

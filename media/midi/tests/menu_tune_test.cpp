#include "media/midi/menu_tune.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "media/midi/fluid_tune_player.h"
#include "media/midi/tune_file.h"

namespace brisknot::midi {
namespace {

namespace fs = std::filesystem;

class MenuTuneTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }
  MenuTune::Player StandIn() {
    return {[this](const fs::path& file) {
              played_.push_back(file);
              playing_ = true;
              return true;
            },
            [this] { playing_ = false; }, [this] { return playing_; }};
  }

  const fs::path folder_ = fs::temp_directory_path() / ("menu_tune_" + std::to_string(::getpid()));
  std::vector<fs::path> played_;
  bool playing_ = false;
};

TEST_F(MenuTuneTest, PlaysItsFileOnceAtATime) {
  MenuTune tune(StandIn(), folder_ / kTuneFileName);
  ASSERT_TRUE(tune.Prepare("MThd"));
  tune.Play();
  tune.Play();
  EXPECT_EQ(played_, std::vector<fs::path>{folder_ / kTuneFileName});
  tune.Stop();
  EXPECT_FALSE(tune.IsPlaying());
}

TEST_F(MenuTuneTest, AFileThatCouldNotBeWrittenOrWasRemovedStaysSilent) {
  MenuTune unwritable(StandIn(), "/proc/no-such-folder/" + std::string(kTuneFileName));
  EXPECT_FALSE(unwritable.Prepare("MThd"));
  unwritable.Play();
  MenuTune removed(StandIn(), folder_ / kTuneFileName);
  ASSERT_TRUE(removed.Prepare("MThd"));
  removed.RemoveFile();  // the settings were saved
  EXPECT_FALSE(fs::exists(folder_ / kTuneFileName));
  removed.Play();
  EXPECT_TRUE(played_.empty());
}

TEST_F(MenuTuneTest, StartsAgainWhenItStoppedWhileWanted) {
  MenuTune tune(StandIn(), folder_ / kTuneFileName);
  ASSERT_TRUE(tune.Prepare("MThd"));
  tune.Play();
  playing_ = false;  // the tune reached its end
  tune.LoopWhile([] { return true; });
  QElapsedTimer clock;
  clock.start();
  while (played_.size() < 2 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(played_.size(), 2u);
}

TEST(FluidTunePlayer, WithoutASoundfontOrAnOutputNothingPlaysAndNothingBreaks) {
  FluidTunePlayer missing("/nowhere/none.sf2");
  EXPECT_FALSE(missing.Play("/nowhere/tune.mid"));
  EXPECT_FALSE(missing.IsPlaying());
  missing.Stop();
  EXPECT_FALSE(missing.IsUsable());

  // The real soundfont; on a machine without sound there is no output and
  // the tune is silent, with one it plays.
  FluidTunePlayer real(DefaultSoundfont());
  const bool played = real.Play("/nowhere/tune.mid");
  EXPECT_FALSE(played);  // no such file, with or without sound
  real.Stop();
}

}  // namespace
}  // namespace brisknot::midi

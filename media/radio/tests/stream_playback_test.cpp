// The radio through the real audio layer (Qt Multimedia on GStreamer, into
// the stand-in sink of a machine without sound): the club server's own
// station plays, and dead stations stay silent without holding the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "media/radio/tests/club_radio_fixture.h"
#include "media/tests/process_until.h"
#include "addons/tests/misbehaving_peer.h"

namespace brisknot::radio {
namespace {

using media::testing::ProcessUntil;

class StreamPlaybackTest : public testing::ClubRadioTest {
 protected:
  StreamPlaybackTest() : ClubRadioTest("radio_playback_") {}
  // The state file naming one station, playing.
  void PlayingAt(const QString& address) {
    std::ofstream(folder_ / kStateFile) << "Test\r\n" << address.toStdString() << "\r\nRussian Federation\r\nL\r\n1\r\n50\r\n0\r\n";
  }
};

TEST_F(StreamPlaybackTest, TheClubsOwnStationPlays) {
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.ChooseCountry(0);  // the club's stations come first: its lounge is chosen
  ASSERT_TRUE(radio_.State().address.startsWith("http://127.0.0.1:")) << radio_.State().address.toStdString();
  ASSERT_TRUE(radio_.Toggle());
  ASSERT_NE(last_, nullptr);
  EXPECT_TRUE(ProcessUntil([&] { return last_->Position() > 1000; }, 30000)) << last_->Position();
  radio_.Toggle();
}

TEST_F(StreamPlaybackTest, DeadStationsStaySilentAndNeverHoldTheWindow) {
  const addons::testing::MisbehavingPeer hanging;
  const int closedPort = addons::testing::ClosedPort();
  for (const QString& address : {QString("http://127.0.0.1:%1/lounge").arg(closedPort),
                                 QString("http://127.0.0.1:%1/lounge").arg(hanging.port()),
                                 QString("not an address")}) {
    PlayingAt(address);
    media::AudioStream* stream = nullptr;
    Radio watched(Opener(stream), folder_, RadioState{});
    watched.Prepare(true, ListSource::kDisk, false);
    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(10);
    QElapsedTimer clock;
    clock.start();
    watched.Resume();
    EXPECT_LT(clock.elapsed(), 2000) << address.toStdString();  // a generous bound: starting never waits on the network
    ProcessUntil([&] { return ticks >= 50; }, 10000);
    EXPECT_GE(ticks, 50) << address.toStdString();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Position(), 0) << address.toStdString();
    EXPECT_FALSE(stream->HasEnded());
    watched.VolumeUp();  // changes nothing audible and raises nothing
    watched.Toggle();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());  // no message of any kind
  }
}

}  // namespace
}  // namespace brisknot::radio

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "server/radio/radio_streams.h"
#include "server/tests/raw_connection.h"
#include "server/tests/resident_memory.h"

namespace brisknot::server::radio {
namespace {

using namespace std::chrono_literals;
using server::testing::RawConnection;
using server::testing::ResidentBytes;

// A listener that stops reading holds a chunk of the track, not the track:
// this process grows by less than one track for all of them together.
TEST(RadioStreamsTest, ListenersThatStopReadingHoldNoWholeTrack) {
  constexpr std::size_t kTrackBytes = 16 << 20;
  constexpr int kListeners = 8;
  const auto folder = std::filesystem::temp_directory_path() / ("radio_memory_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Big~Track.mp3", std::ios::binary) << std::string(kTrackBytes, 'x');
  RadioStreams streams(folder);
  const int port = streams.Bind("127.0.0.1", 0);
  ASSERT_GT(port, 0);
  streams.Start();

  const double before = static_cast<double>(ResidentBytes());
  std::vector<RawConnection> listeners;
  for (int i = 0; i < kListeners; ++i) {
    RawConnection& listener = listeners.emplace_back(port, "127.0.0.1");
    ASSERT_TRUE(listener.Send("GET /lounge HTTP/1.0\r\n\r\n"));
    ASSERT_TRUE(listener.ReceiveFirst(10000, 5s).starts_with("HTTP/1.0 200")) << i;
  }
  EXPECT_LT(static_cast<double>(ResidentBytes()) - before, static_cast<double>(kTrackBytes));

  listeners.clear();
  streams.Stop();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brisknot::server::radio

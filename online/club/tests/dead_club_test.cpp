#include <QTimer>
#include <QWidget>

#include <chrono>

#include "online/club/account_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/club/window_wait.h"
#include "addons/tests/misbehaving_peer.h"

namespace brisknot::club::testing {
namespace {

using addons::testing::ClosedPort;
using addons::testing::MisbehavingPeer;
using Clock = std::chrono::steady_clock;

class CountingWindow : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(DeadClubTest, ClosedPortFailsAtOnce) {
  ClubLink link(LoopbackClub(ClosedPort()));
  const auto start = Clock::now();
  EXPECT_EQ(ReadMemberCount(link), std::nullopt);
  EXPECT_FALSE(ReadAccount(link, "Ann", "secret1").ok);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

// The window keeps painting while the request waits; a second request asked
// meanwhile (as a timer would) fails at once instead of running inside it.
TEST(DeadClubTest, SilentClubFailsWithinTheLimitWhileTheWindowPaints) {
  MisbehavingPeer silent;
  WindowRunner runner;
  ClubLink link(LoopbackClub(silent.port()), &runner);
  CountingWindow window;
  window.resize(100, 100);
  window.show();
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.repaint(); });
  repaint.start(50);
  std::optional<Exchange> nested;
  QTimer::singleShot(300, [&] { nested = link.Get(link.addresses().news_page); });
  const int paints_before = window.paints;

  const auto start = Clock::now();
  EXPECT_EQ(ReadMemberCount(link), std::nullopt);
  const auto took = Clock::now() - start;

  EXPECT_LT(took, kExchangeLimit + std::chrono::seconds(2));
  EXPECT_GT(window.paints - paints_before, 10);
  ASSERT_TRUE(nested);
  EXPECT_FALSE(nested->ok);
  EXPECT_FALSE(RequestRunning());
}

}  // namespace
}  // namespace brisknot::club::testing

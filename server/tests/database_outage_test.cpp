// The shared database goes away under a running instance and comes back.
#include <gtest/gtest.h>

#include "club_client.h"
#include "pg_cluster.h"
#include "relay_player.h"
#include "server_process.h"

namespace brisknot::server::testing {
namespace {

TEST(DatabaseOutageTest, RequestsFailWhileTheDatabaseIsAwayAndWorkOnceItIsBack) {
  PgCluster cluster;  // its own, so that stopping it disturbs no other test
  ASSERT_TRUE(cluster.running());
  ServerProcess server("storage = " + cluster.CreateDatabase());
  ASSERT_TRUE(server.Start());
  const ClubClient client(server.http_port());
  const auto chat = [&] { return client.Post("/games", ListBody({{"gid", "100"}})); };
  ASSERT_TRUE(chat());

  cluster.Stop();
  EXPECT_FALSE(chat());                    // an error reply, not a made-up list
  EXPECT_TRUE(client.Get("/get_ip.php"));  // pages without the database still answer

  ASSERT_TRUE(cluster.Start());
  EXPECT_EQ(chat(), "");  // the empty chat, read through a new connection
}

// A player who comes to a table while the database is away is turned away;
// the relay and the services live on.
TEST(DatabaseOutageTest, ARelayPlayerWhileTheDatabaseIsAwayIsTurnedAway) {
  PgCluster cluster;
  ASSERT_TRUE(cluster.running());
  ServerProcess server("storage = " + cluster.CreateDatabase());
  ASSERT_TRUE(server.Start());
  cluster.Stop();
  RelayPlayer player(1, 1);
  ASSERT_TRUE(player.Connect(server.relay_port()));
  ASSERT_TRUE(PlayUntil({&player}, [&] { return player.closed_by_relay(); }));
  EXPECT_TRUE(ClubClient(server.http_port()).Get("/get_ip.php"));
  RelayPlayer next(1, 1);
  EXPECT_TRUE(next.Connect(server.relay_port())) << "the relay still accepts";
}

}  // namespace
}  // namespace brisknot::server::testing

// Where the club is kept and whether this instance runs the relay.
#include <gtest/gtest.h>

#include "server/config/server_config.h"

namespace brisknot::server {
namespace {

TEST(StorageKeysTest, SqliteWithTheRelayUnlessTheFileSaysOtherwise) {
  const auto defaults = ParseConfig("");
  ASSERT_TRUE(defaults.config);
  EXPECT_EQ(defaults.config->storage, "sqlite");
  EXPECT_TRUE(defaults.config->relay);

  // A connection string keeps its own "=" signs.
  const auto shared = ParseConfig("storage = host=db.example.org dbname=brisknot user=club\nrelay = no\n");
  ASSERT_TRUE(shared.config) << shared.error;
  EXPECT_EQ(shared.config->storage, "host=db.example.org dbname=brisknot user=club");
  EXPECT_FALSE(shared.config->relay);

  const auto wrong = ParseConfig("relay = maybe\n");
  EXPECT_FALSE(wrong.config);
  EXPECT_NE(wrong.error.find("bad value for relay"), std::string::npos) << wrong.error;
}

}  // namespace
}  // namespace brisknot::server

#include "tools/lanbot/bot_options.h"

#include <gtest/gtest.h>

namespace brisknot::lanbot {
namespace {

TEST(BotOptionsTest, HostAndJoinReadTheirValues) {
  const auto host = ParseBotOptions({"--host", "25666", "--name", "Ann", "--matches", "3", "--variant", "2"});
  ASSERT_TRUE(std::holds_alternative<BotOptions>(host));
  const BotOptions& h = std::get<BotOptions>(host);
  EXPECT_TRUE(h.host);
  EXPECT_EQ(h.port, 25666);
  EXPECT_EQ(h.name, "Ann");
  EXPECT_EQ(h.matches, 3);
  EXPECT_EQ(h.variant, engine::RulesVariant::Oklahoma);

  const auto join = ParseBotOptions({"--join", "192.168.0.7:4000"});
  ASSERT_TRUE(std::holds_alternative<BotOptions>(join));
  const BotOptions& j = std::get<BotOptions>(join);
  EXPECT_FALSE(j.host);
  EXPECT_EQ(j.address, "192.168.0.7");
  EXPECT_EQ(j.port, 4000);
  EXPECT_EQ(j.matches, 1);

  const auto tour = ParseBotOptions({"--tournament", "http://127.0.0.1:8090", "--nick", "Ann", "--password", "pw",
                                     "--table", "10", "--seat", "2", "--matches", "4"});
  ASSERT_TRUE(std::holds_alternative<BotOptions>(tour));
  const BotOptions& t = std::get<BotOptions>(tour);
  EXPECT_TRUE(t.tournament);
  EXPECT_EQ(t.club_url, "http://127.0.0.1:8090");
  EXPECT_EQ(t.nick, "Ann");
  EXPECT_EQ(t.password, "pw");
  EXPECT_EQ(t.table, 10);
  EXPECT_EQ(t.seat, 2);
  EXPECT_EQ(t.matches, 4);
}

TEST(BotOptionsTest, HelpAsksForNothingElse) {
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--host", "1", "--help"}}) {
    const auto parsed = ParseBotOptions(arguments);
    ASSERT_TRUE(std::holds_alternative<BotOptions>(parsed)) << qPrintable(arguments.join(' '));
    EXPECT_TRUE(std::get<BotOptions>(parsed).help);
  }
}

TEST(BotOptionsTest, WrongArgumentsGiveAReason) {
  const std::vector<QStringList> wrong = {
      {},
      {"--host"},
      {"--host", "0"},
      {"--host", "65536"},
      {"--host", "port"},
      {"--join", "localhost"},
      {"--join", ":25666"},
      {"--host", "1", "--join", "a:1"},
      {"--host", "1", "--matches", "0"},
      {"--host", "1", "--variant", "4"},
      {"--join", "a:1", "--variant", "2"},
      {"--host", "1", "--colour", "red"},
      {"--tournament", "http://a", "--nick", "Ann"},
      {"--tournament", "http://a", "--password", "pw"},
      {"--tournament", "http://a", "--nick", "Ann", "--password", "pw", "--table", "11"},
      {"--tournament", "http://a", "--nick", "Ann", "--password", "pw", "--seat", "3"},
      {"--tournament", "http://a", "--nick", "Ann", "--password", "pw", "--variant", "2"},
      {"--tournament", "http://a", "--host", "1"},
      {"--host", "1", "--table", "2"},
  };
  for (const QStringList& arguments : wrong) {
    const auto parsed = ParseBotOptions(arguments);
    ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << qPrintable(arguments.join(' '));
    EXPECT_FALSE(std::get<QString>(parsed).isEmpty());
  }
}

}  // namespace
}  // namespace brisknot::lanbot

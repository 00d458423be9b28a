// Forged requests against money, results, records and seats, and replies
// that must not read as a verdict by accident.
#include "club_fixture.h"

namespace brisknot::server::testing {
namespace {

using TrustTest = ClubTest;

std::string Post(const ClubClient& client, const std::string& path, const std::string& body) {
  return client.Post(path, body).value_or("<failed>");
}

std::optional<long long> Balance(const ClubClient& client, const std::string& nick) {
  return ReadNumber(Post(client, "/account", ListBody({{"nick", nick}, {"pw", "secret"}, {"labelqelread", "0"}})));
}

std::string Credit(const ClubClient& client, const std::string& nick, const std::string& amount) {
  return Post(client, "/account",
              DirectBody({{"nick", nick}, {"pw", "secret"}, {"labelqelsave", "0"}, {"R04", amount}}));
}

std::vector<std::vector<std::string>> AccountTopTen(const ClubClient& client) {
  return ReadList(Post(client, "/games", ListBody({{"gid", "1110"}})));
}

TEST_F(TrustTest, AForgedAccountResultIsRefusedAndMintsNothing) {
  CreateAccount("Alice", "secret");
  const auto before = AccountTopTen(Client());
  const Fields forged = {{"gid", "1110"}, {"nick", "Alice"}, {"city", "Moscow"}, {"country", "Russia"},
                         {"score", "99999"}, {"R7", "M"}, {"R8", "5.7f"}, {"R9", "#"}, {"R10", "#*"}};
  Fields wrong_password = forged;
  wrong_password.push_back({"pw", "guess"});
  for (const Fields& fields : {forged, wrong_password}) {
    EXPECT_EQ(Post(Client(), "/games", DirectBody(fields)), "no");
    EXPECT_EQ(Credit(Client(), "Alice", "10"), "no");
  }
  // Her own password is not enough either while no cycle of hers is complete.
  EXPECT_FALSE(WriteAccountResult("Alice", "secret", "99999"));
  EXPECT_EQ(Credit(Client(), "Alice", "10"), "no");
  EXPECT_EQ(Balance(Client(), "Alice"), 0);
  EXPECT_EQ(AccountTopTen(Client()), before);
}

TEST_F(TrustTest, AFullHonestCycleIsRewardedExactlyOnce) {
  CreateAccount("Honest", "secret");
  PlayRatedMatches("Honest", "secret", 19);
  EXPECT_FALSE(WriteAccountResult("Honest", "secret", kCycleScore));  // one match short
  PlayRatedMatches("Honest", "secret", 1);
  EXPECT_EQ(WriteAccountResult("Honest", "secret", kCycleScore), 1);
  EXPECT_EQ(Balance(Client(), "Honest"), 25);  // credited by the club
  EXPECT_EQ(Credit(Client(), "Honest", "10"), "no");  // not the reward granted
  EXPECT_EQ(Credit(Client(), "Honest", "25"), "ok");  // the game's own credit reads "ok" once
  EXPECT_EQ(Credit(Client(), "Honest", "25"), "no");
  EXPECT_FALSE(WriteAccountResult("Honest", "secret", kCycleScore));  // one result per cycle
  EXPECT_EQ(Balance(Client(), "Honest"), 25);
}

TEST_F(TrustTest, GameRecordCountersFollowTheMatchesPlayed) {
  CreateAccount("Jumper", "secret");
  const RatedRecord fresh, charged = Charged(fresh), settled = Settled(fresh, 10);
  const auto with = [](RatedRecord r, long long kon, long long sessions, long long in_cycle) {
    r.kon = kon;
    r.sessions = sessions;
    r.in_cycle = in_cycle;
    return r;
  };
  const struct {
    RatedRecord record;
    const char* reply;
    const char* what;
  } steps[] = {
      {with(fresh, 0, 1, 0), "no", "a cycle without a match"},
      {with(fresh, 0, 0, 1), "no", "a match settled that was never registered"},
      {with(charged, 1, 1, 0), "no", "registered and completed at once"},
      {charged, "ok", "registered"},
      {with(settled, 1, 1, 0), "no", "completed after its first match"},
      {with(settled, 1, 0, 5), "no", "several matches at once"},
      {settled, "ok", "settled"},
      {with(settled, 1, 0, 2), "no", "settled twice"},
      {settled, "ok", "the same counters again"},
  };
  for (const auto& step : steps) EXPECT_EQ(SaveRatedRecord("Jumper", "secret", step.record), step.reply) << step.what;
  EXPECT_FALSE(WriteAccountResult("Jumper", "secret", "10"));
}

// No real match moves a rating or a cycle's score further than one match to
// 100 can: a gin against 98 points of deadwood, doubled, after 99 points.
TEST_F(TrustTest, ARatedSaveNoRealMatchSendsIsRefused) {
  CreateAccount("Minter", "secret");
  const RatedRecord fresh;
  RatedRecord rated_first = Charged(fresh);
  rated_first.rating = 9'999'999;
  RatedRecord overcharged = Charged(fresh);
  overcharged.rating -= 1;
  RatedRecord best_raised = Charged(fresh);
  best_raised.best = 6900;
  RatedRecord score_beside = Settled(fresh, 40);
  score_beside.score += 1;
  RatedRecord half_point = Settled(fresh, 40);
  half_point.rating += 0.5;
  const struct {
    RatedRecord record;
    const char* reply;
    const char* what;
  } steps[] = {
      {rated_first, "no", "a registration that rates the player first"},
      {overcharged, "no", "a registration charging 101"},
      {best_raised, "no", "a registration raising the best cycle"},
      {Charged(fresh), "ok", "registered"},
      {Settled(fresh, 346), "no", "a match won by more than any match can be"},
      {Settled(fresh, -346), "no", "a match lost by more than any match can be"},
      {score_beside, "no", "a cycle's score that is not the match's"},
      {half_point, "no", "half a point"},
      {Settled(fresh, 345), "ok", "the biggest win a match can bring"},
  };
  for (const auto& step : steps) EXPECT_EQ(SaveRatedRecord("Minter", "secret", step.record), step.reply) << step.what;
  const auto record = ReadRatedRecord("Minter", "secret");
  ASSERT_TRUE(record);
  EXPECT_NEAR(record->rating, 345.05, 1e-9);
  EXPECT_EQ(record->score, 345);
}

TEST_F(TrustTest, ACycleResultIsTheScoreOfItsMatches) {
  CreateAccount("Claimer", "secret");
  PlayRatedMatches("Claimer", "secret", 20);
  EXPECT_FALSE(WriteAccountResult("Claimer", "secret", "6900"));
  EXPECT_TRUE(WriteAccountResult("Claimer", "secret", kCycleScore));
}

// A registered match is settled no sooner than a match can be played.
class SlowMatchTest : public ClubTest {
 protected:
  static void SetUpTestSuite() { StartServer("rated_match_min_ms = 3600000"); }
};

TEST_F(SlowMatchTest, AMatchSettledAtOnceIsRefused) {
  CreateAccount("Quick", "secret");
  ASSERT_EQ(SaveRatedRecord("Quick", "secret", Charged({})), "ok");
  EXPECT_EQ(SaveRatedRecord("Quick", "secret", Settled({}, 40)), "no");
}

// An account completes only so many cycles a day.
class OneCycleADayTest : public ClubTest {
 protected:
  static void SetUpTestSuite() { StartServer("rated_cycles_per_day = 1"); }
};

TEST_F(OneCycleADayTest, NoMatchIsRegisteredAfterTheDaysCycles) {
  CreateAccount("Daily", "secret");
  PlayRatedMatches("Daily", "secret", 20);
  const auto completed = ReadRatedRecord("Daily", "secret");
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->sessions, 1);
  EXPECT_EQ(SaveRatedRecord("Daily", "secret", Charged(*completed)), "no");
}

TEST_F(TrustTest, SeatsNeedThePasswordAndShowTheClubsStandings) {
  CreateAccount("Bob", "secret");
  const auto take = [&](const std::string& password) {
    Fields fields = {{"clienton1", "0"}, {"gid", "90"},    {"num", "7"},       {"can", "1"},
                     {"nick1", "Bob"},   {"score1", "99999"}, {"kon1", "500"}, {"rating1", "99999"},
                     {"country1", "Russia"}, {"city1", "Moscow"}, {"sex1", "M"}, {"ip1", "127.0.0.1"}};
    if (!password.empty()) fields.push_back({"pw1", password});
    return Post(Client(), "/tournament", DirectBody(fields));
  };
  const auto seat = [&] {
    return ReadRecord(Post(Client(), "/tournament", ListBody({{"readclient1", "0"}, {"gid", "90"}, {"num", "7"}})));
  };
  EXPECT_EQ(take(""), "no");
  EXPECT_EQ(take("guess"), "no");
  EXPECT_EQ(seat()[0], "X");
  EXPECT_EQ(take("secret"), "ok");
  EXPECT_EQ(seat(), (std::vector<std::string>{"Bob", "0", "0", "1500", "Russia", "Moscow", "M", "127.0.0.1"}));
  EXPECT_EQ(Post(Client(), "/tournament", DirectBody({{"clienton1", "0"}, {"gid", "90"}, {"num", "7"}, {"can", "2"}})),
            "ok");
}

// A member who chose a continent but no country, from a city with "no" in
// its name: the game must be able to log in and to see the profile.
TEST_F(TrustTest, StoredTextNeverReadsAsAVerdict) {
  ASSERT_EQ(Post(Client(), "/account",
                 DirectBody({{"nick", "Hanna"}, {"pw", "secret"}, {"city", "Hannover"}, {"country1", "Unknown"},
                             {"country2", "1-000"}, {"sex", "W"}, {"email", "nookie@isp.is"},
                             {"dater", "01.02.2024"}, {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"},
                             {"R04", "0"}, {"R05", "0"}, {"R06", "0"}})),
            "ok");
  const Fields profile = {{"nick", "Hanna"},      {"pw", "secret"},      {"labelinfosave", "0"}, {"namei", "Nora"},
                          {"name2", "Noack"},     {"about", "no, ok, it is"}, {"telephone", ""}, {"emailo", ""},
                          {"website", "book.no"}, {"skype", ""},          {"ok", ""},            {"vk", ""},
                          {"telegram", ""},       {"facebook", ""},       {"twitter", ""},       {"instagramm", ""},
                          {"youtube", ""}};
  ASSERT_EQ(Post(Client(), "/account", EncodedDirectBody(profile)), "ok");
  const std::string login =
      Post(Client(), "/account", ListBody({{"nick", "Hanna"}, {"pw", "secret"}, {"label0", "0"}}));
  const std::string shown = Post(Client(), "/account", ListBody({{"nick", "Hanna"}, {"labelinforead", "0"}}));
  for (const std::string& reply : {login, shown}) {
    ASSERT_EQ(reply.front(), '$') << reply;
    for (const char* marker : {"no", "ok", "is"}) EXPECT_FALSE(HasMarker(reply, marker)) << marker << " in " << reply;
  }
  const auto account = ReadRecord(login);
  ASSERT_EQ(account.size(), 12u);

  // What the game sends back from those replies is the member's own text.
  const std::string city = account[0], country = account[1];
  EXPECT_EQ(ReadNumber(Post(Client(), "/games",
                            DirectBody({{"gid", "810"}, {"nick", "Hanna"}, {"city", city}, {"country", country},
                                        {"score", "5"}, {"R7", "W"}, {"R8", "5.7f"}, {"R9", "#"}, {"R10", "#*"}}))),
            1);
  const auto own =
      ReadList(Post(Client(), "/games", DirectBody({{"gid", "810"}, {"nick", "Hanna"}, {"city", "Hannover"}})));
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0][4], "Unknown");
  EXPECT_EQ(own[0][5], "Hannover");

  Fields saved_again = profile;
  const std::string texts = shown.substr(1, shown.size() - 2);
  std::size_t start = 0;
  for (std::size_t field = 3; field < saved_again.size(); ++field) {
    const std::size_t end = texts.find('~', start);
    saved_again[field].second = texts.substr(start, end - start);
    start = end + 1;
  }
  ASSERT_EQ(Post(Client(), "/account", EncodedDirectBody(saved_again)), "ok");
  EXPECT_EQ(Post(Client(), "/account", ListBody({{"nick", "Hanna"}, {"labelinforead", "0"}})), shown);
}

// Its own server: the guesses below leave this address throttled.
using GuessingTest = ClubTest;

TEST_F(GuessingTest, AfterAFewWrongPasswordsNoneIsChecked) {
  CreateAccount("Target", "secret");
  for (int guess = 0; guess < 400; ++guess) {
    ASSERT_EQ(Post(Client(), "/account",
                   ListBody({{"nick", "Target"}, {"pw", "guess" + std::to_string(guess)}, {"label0", "0"}})),
              "no");
  }
  // Even the right password waits now: the guesses were never compared.
  EXPECT_EQ(Post(Client(), "/account", ListBody({{"nick", "Target"}, {"pw", "secret"}, {"label0", "0"}})), "no");
}

TEST_F(GuessingTest, GuessesSpreadOverManyAccountsSlowTheAddressDown) {
  for (int account = 0; account < 5; ++account) {
    const std::string nick = "Spread" + std::to_string(account);
    CreateAccount(nick, "secret");
    for (int guess = 0; guess < 5; ++guess) {
      ASSERT_EQ(Post(Client(), "/account", ListBody({{"nick", nick}, {"pw", "guess"}, {"label0", "0"}})), "no");
    }
  }
  // No account was guessed at more than its free failures, but this address
  // guessed 25 times: a further account's password is not compared from it.
  CreateAccount("Untouched", "secret");
  EXPECT_EQ(Post(Client(), "/account", ListBody({{"nick", "Untouched"}, {"pw", "secret"}, {"label0", "0"}})), "no");
}

}  // namespace
}  // namespace brisknot::server::testing

#include <thread>

#include "club_fixture.h"

namespace brisknot::server::testing {

std::unique_ptr<ServerProcess> ClubTest::server_;

namespace {

using AccountTest = ClubTest;

std::string Account(const ClubClient& client, const std::string& body) { return client.Post("/account", body).value_or("<failed>"); }

TEST_F(AccountTest, CreatesAnAccountOnceAndLogsIn) {
  CreateAccount("Ann", "secret");
  const std::string again = Account(Client(), DirectBody({{"nick", "ann"}, {"pw", "other"}, {"city", "Kiev"},
                                                          {"country1", "Ukraine"}, {"country2", "1-046"},
                                                          {"sex", "W"}, {"email", "x@y"}, {"dater", "1.1.2024"},
                                                          {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"},
                                                          {"R04", "0"}, {"R05", "0"}, {"R06", "0"}}));
  EXPECT_EQ(again, "is");  // nicks are taken whatever their case
  const std::string login = Account(Client(), ListBody({{"nick", "Ann"}, {"pw", "secret"}, {"label0", "0"}}));
  EXPECT_EQ(ReadRecord(login),
            (std::vector<std::string>{"Moscow", "Russia", "1-001", "M", "a@b.c", "01.02.2024", "xxx", "xxx", "xxx",
                                      "0", "0", "0"}));
  EXPECT_EQ(Account(Client(), ListBody({{"nick", "Ann"}, {"pw", "wrong"}, {"label0", "0"}})), "no");
  EXPECT_EQ(Account(Client(), ListBody({{"nick", "Nobody"}, {"pw", "secret"}, {"label0", "0"}})), "no");
}

TEST_F(AccountTest, RefusesInvalidFieldsAndStartsWithoutQels) {
  const Fields valid = {{"nick", "Carl"},  {"pw", "secret"},    {"city", "Oslo"},     {"country1", "Norway"},
                        {"country2", "1-035"}, {"sex", "M"},   {"email", "c@d"},     {"dater", "1.1.2024"},
                        {"R01", "xxx"},    {"R02", "xxx"},      {"R03", "xxx"},       {"R04", "5000"},
                        {"R05", "0"},      {"R06", "0"}};
  const std::pair<std::string, std::string> broken[] = {
      {"nick", "C"}, {"nick", "Carl Smith"}, {"nick", "Ca$h"}, {"pw", "abc"}, {"email", "nomail"}, {"sex", "X"},
      {"country2", "9-001"}};
  for (const auto& [name, value] : broken) {
    Fields fields = valid;
    for (auto& field : fields) {
      if (field.first == name) field.second = value;
    }
    EXPECT_EQ(Account(Client(), DirectBody(fields)), "no") << name << "=" << value;
  }
  EXPECT_EQ(Account(Client(), DirectBody(valid)), "ok");
  // The requested R04 is ignored: the club's Qels are not the client's to set.
  EXPECT_EQ(ReadNumber(Account(Client(), ListBody({{"nick", "Carl"}, {"pw", "secret"}, {"labelqelread", "0"}}))), 0);
}

TEST_F(AccountTest, ConcurrentTransfersNeverOverdraw) {
  CreateAccount("Rich", "secret");
  CreateAccount("Poor", "secret");
  // Qels enter only through the reward of a top-ten place in the account table.
  PlayRatedMatches("Rich", "secret", 20);
  ASSERT_EQ(WriteAccountResult("Rich", "secret", kCycleScore), 1);
  EXPECT_EQ(Account(Client(), DirectBody({{"nick", "Rich"}, {"pw", "wrong"}, {"labelqeltransfer", "0"}, {"to", "Poor"},
                                          {"R04", "1"}})),
            "no");
  EXPECT_EQ(Account(Client(), DirectBody({{"nick", "Rich"}, {"pw", "secret"}, {"labelqeltransfer", "0"},
                                          {"to", "Ghost"}, {"R04", "1"}})),
            "no");

  std::atomic<int> done = 0, refused = 0;
  std::vector<std::thread> senders;
  for (int i = 0; i < 8; ++i) {
    senders.emplace_back([&] {
      for (int k = 0; k < 5; ++k) {
        const std::string reply = Account(Client(), DirectBody({{"nick", "Rich"}, {"pw", "secret"},
                                                                {"labelqeltransfer", "0"}, {"to", "Poor"},
                                                                {"R04", "1"}}));
        if (reply == "ok") {
          ++done;
        } else {
          ++refused;
          EXPECT_EQ(reply, "is");
        }
      }
    });
  }
  for (auto& sender : senders) sender.join();
  EXPECT_EQ(done, 25);
  EXPECT_EQ(refused, 15);
  const auto balance = [&](const std::string& nick) {
    return ReadNumber(Account(Client(), ListBody({{"nick", nick}, {"pw", "secret"}, {"labelqelread", "0"}})));
  };
  EXPECT_EQ(balance("Rich"), 0);
  EXPECT_EQ(balance("Poor"), 25);
  EXPECT_EQ(Account(Client(), DirectBody({{"nick", "Poor"}, {"pw", "secret"}, {"labelqelsave", "0"}, {"R04", "-30"}})),
            "no");  // never below zero
  EXPECT_EQ(Account(Client(), DirectBody({{"nick", "Poor"}, {"pw", "secret"}, {"labelqelsave", "0"}, {"R04", "-5"}})),
            "ok");
  EXPECT_EQ(balance("Poor"), 20);
}

TEST_F(AccountTest, ProfileTravelsWithSpacesAndWithoutSeparators) {
  CreateAccount("Dora", "secret");
  const Fields profile = {{"nick", "Dora"},        {"pw", "secret"},          {"labelinfosave", "0"},
                          {"namei", "Dora Lee"},    {"name2", "Smith"},        {"about", "I like $ cards ~ and * tea"},
                          {"telephone", "+1 555"},  {"emailo", "d@e.f"},       {"website", "http://x.org/a?b=c&d"},
                          {"skype", "dora"},        {"ok", ""},                {"vk", "no"},
                          {"telegram", "@dora"},    {"facebook", "f"},         {"twitter", "t"},
                          {"instagramm", "i"},      {"youtube", "y"}};
  EXPECT_EQ(Account(Client(), EncodedDirectBody(profile)), "ok");
  const std::string reply = Account(Client(), ListBody({{"nick", "Dora"}, {"labelinforead", "0"}}));
  ASSERT_GE(reply.size(), 2u);
  ASSERT_EQ(reply.front(), '$');
  const std::string record = reply.substr(1, reply.find('$', 1) - 1);
  EXPECT_EQ(record,
            "Dora Lee~Smith~I like  cards  and * tea~+1 555~d@e.f~http://x.org/a?b=c&d~dora~~n\xEE~@dora~f~t~i~y");
  // Saving needs the password.
  Fields wrong = profile;
  wrong[1].second = "nope";
  EXPECT_EQ(Account(Client(), EncodedDirectBody(wrong)), "no");
}

TEST_F(AccountTest, GameRecordRoundTripAndRatings) {
  CreateAccount("Eve", "secret");
  CreateAccount("Finn", "secret");
  // Eve registers a match; Finn registers one and wins it by 300.
  EXPECT_EQ(SaveRatedRecord("Eve", "secret", Charged({})), "ok");
  RatedRecord jump = Charged({});
  jump.kon = 3;
  EXPECT_EQ(SaveRatedRecord("Eve", "secret", jump), "no");  // a save never jumps matches
  EXPECT_EQ(SaveRatedRecord("Finn", "secret", Charged({})), "ok");
  EXPECT_EQ(SaveRatedRecord("Finn", "secret", Settled({}, 300)), "ok");
  EXPECT_EQ(ReadRecord(Account(Client(), ListBody({{"nick", "Eve"}, {"pw", "secret"}, {"crdginbest", "0"}}))),
            (std::vector<std::string>{"1", "0", "-99.95", "0", "0", "0", "0", "#"}));
  EXPECT_EQ(Account(Client(), ListBody({{"nick", "Eve"}, {"pw", "bad1"}, {"crdginbest", "0"}})), "no");

  const auto top = ReadList(Account(Client(), ListBody({{"crdginkon", "0"}})));
  ASSERT_GE(top.size(), 2u);
  EXPECT_EQ(top[0][1], "Finn");
  EXPECT_EQ(top[0][4], "1-001");
  EXPECT_EQ(top[0][6], "300.05");
  EXPECT_EQ(ReadNumber(Account(Client(), DirectBody({{"crdginrating", "100"}}))), 2);
  EXPECT_EQ(ReadNumber(Account(Client(), DirectBody({{"crdginrating", "300.5"}}))), 1);
  EXPECT_GE(ReadNumber(Account(Client(), DirectBody({{"label1", "0"}}))).value_or(0), 2);
}

}  // namespace
}  // namespace brisknot::server::testing

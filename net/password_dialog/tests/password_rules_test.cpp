#include "net/password_dialog/password_rules.h"

#include <gtest/gtest.h>

#include "club_files/club_password.h"
#include "club_files/member_line.h"

namespace brisknot::net {
namespace {

using words::MessageId;

std::string AnnsLine() { return club_files::FormatMemberLine({"Ann", 1.5, 1234, -7, "ab"}); }

struct RefusalCase {
  const char* name;
  const char* password;
  const char* again;
  std::optional<MessageId> refusal;
};

class NewPlayerRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(NewPlayerRefusalTest, ChecksNameThenPasswords) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(NewPlayerRefusal(c.name, c.password, c.again), c.refusal) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NewPlayerRefusalTest,
    ::testing::Values(RefusalCase{"Ann", "abc", "abc", std::nullopt},
                      RefusalCase{"Иван", "", "", std::nullopt},  // Cyrillic fits the code page
                      RefusalCase{"", "abc", "abc", MessageId::IncorrectName},
                      RefusalCase{"   ", "abc", "abc", MessageId::IncorrectName},
                      RefusalCase{"王小明", "abc", "abc", MessageId::IncorrectName},
                      RefusalCase{"王", "abc", "abd", MessageId::IncorrectName},  // the name is checked first
                      RefusalCase{"Ann", "abc", "abd", MessageId::PasswordsDoNotMatch},
                      RefusalCase{"Ann", "密码", "密码", MessageId::IncorrectPassword}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
      return (info.param.refusal ? "RefusedCase" : "AcceptedCase") + std::to_string(info.index);
    });

TEST(NewPlayerRecord, PadsTheNameAndPasswordAndStartsTheCounts) {
  const CurrentPlayer player = NewPlayerRecord("Ann", "ab");
  EXPECT_EQ(player.name, "Ann" + std::string(17, ' '));
  EXPECT_EQ(player.password, "ab   ");
  EXPECT_EQ(player.encodedPassword, club_files::EncodePassword("ab"));
  EXPECT_EQ(player.matchCountField, "  0");
  EXPECT_EQ(player.cycleScoreField, "     0");
}

TEST(NewPlayerRecord, StoresACyrillicNameInTheCodePage) {
  EXPECT_EQ(NewPlayerRecord("Иван", "").name, "\xC8\xE2\xE0\xED" + std::string(16, ' '));
}

TEST(MemberRecordFor, AcceptsTheStoredPasswordWithOrWithoutItsPadding) {
  for (const char* typed : {"ab", "ab ", "ab   "}) {
    const std::optional<CurrentPlayer> player = MemberRecordFor(AnnsLine(), typed);
    ASSERT_TRUE(player) << '"' << typed << '"';
    EXPECT_EQ(player->name, AnnsLine().substr(0, 20));
    EXPECT_EQ(player->password, "ab   ");
    EXPECT_EQ(player->matchCountField, "234");
    EXPECT_EQ(player->cycleScoreField, "    -7");
  }
}

TEST(MemberRecordFor, RefusesAnyOtherPasswordAndDamagedLines) {
  EXPECT_FALSE(MemberRecordFor(AnnsLine(), "abc"));
  EXPECT_FALSE(MemberRecordFor(AnnsLine(), " ab"));
  EXPECT_FALSE(MemberRecordFor(AnnsLine(), ""));
  EXPECT_FALSE(MemberRecordFor(AnnsLine().substr(0, 50), "ab"));
  std::string damaged = AnnsLine();
  damaged[50] = 'x';
  EXPECT_FALSE(MemberRecordFor(damaged, "ab"));
}

TEST(ProposedName, KeepsAFittingNameWithoutOuterBlanks) {
  EXPECT_EQ(ProposedName("  Ann  ", "Mr.X"), "Ann");
  EXPECT_EQ(ProposedName("Иван Петрович Сидоров", "Mr.X"), "Mr.X");  // 21 characters
  EXPECT_EQ(ProposedName("Иван Петрович Сидоро", "Mr.X"), "Иван Петрович Сидоро");
  EXPECT_EQ(ProposedName(" Станислав ", "Mr.X", kNetworkNameLength), "Станислав");  // 9 characters
  EXPECT_EQ(ProposedName("Władysława", "Mr.X", kNetworkNameLength), "Mr.X");
}

TEST(MemberName, ShowsTheLinesNameWithoutTrailingBlanks) { EXPECT_EQ(MemberName(AnnsLine()), "Ann"); }

}  // namespace
}  // namespace brisknot::net

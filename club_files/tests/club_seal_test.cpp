#include "club_files/club_password.h"
#include "club_files/club_seal.h"
#include "club_files/member_line.h"

#include <gtest/gtest.h>

namespace brisknot::club_files {
namespace {

// Five free slots (58 "#" = 35 and one blank each), ten top-ten lines of 25
// blanks and "0" (48), and line 16 of 0xBE, "}" and 26 blanks:
//   all bytes  5*(58*35+32) + 10*(25*32+48) + (190+125+26*32)  = 19937
//   even       (144*35+3*32) + 130*32 + (190+13*32)             =  9902
//   thirds     (97*35+32) + (4*48+83*32) + 9*32                 =  6563
TEST(ClubSeal, ChecksumsMatchTheHandComputedFixture) {
  ClubLines lines;
  lines.members.fill(std::string(kEmptyMemberLine));
  lines.topTen.fill(std::string(25, ' ') + "0");
  lines.seal = std::string("\xBE}") + std::string(26, ' ');
  lines.checksums = "1abcdeidd?";

  EXPECT_EQ(ComputeChecksums(lines), (ClubChecksums{19937, 9902, 6563}));
  StampChecksums(lines);
  EXPECT_EQ(lines.checksums, "1abcdeidd?019937009902006563");
  EXPECT_EQ(MarkerField(lines), "idd");
  EXPECT_TRUE(IsSealed(lines));
}

TEST(ClubPassword, EncodesEachByteAsThreeDigits) {
  EXPECT_EQ(EncodePassword(""), "266266266266266");
  EXPECT_EQ(EncodePassword("ab"), "331332266266266");
  EXPECT_EQ(EncodePassword("\xFF\x01xyzzz"), "489235354355356");
  EXPECT_EQ(DecodePassword("331332266266266"), "ab   ");
  EXPECT_EQ(DecodePassword("489235354355356"), "\xFF\x01xyz");
}

TEST(ClubPassword, RefusesFieldsOutOfRange) {
  for (const char* field : {"233266266266266", "490266266266266", "26626626626626", "2662662662662a6",
                            " 66266266266266"}) {
    EXPECT_FALSE(DecodePassword(field).has_value()) << field;
  }
}

TEST(MemberLine, FormatsAndReadsBackTheRecord) {
  const MemberRecord record{"Ann", -2.745, 40, -17, "q1"};
  const std::string line = FormatMemberLine(record);
  EXPECT_EQ(line, "Ann                      -2,74     40    -17" + EncodePassword("q1"));
  const std::optional<MemberRecord> read = ParseMemberLine(line);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, "Ann");
  EXPECT_EQ(read->rating, -2.74);
  EXPECT_EQ(read->matchCount, 40);
  EXPECT_EQ(read->cycleScore, -17);
  EXPECT_EQ(read->password, "q1");
  EXPECT_FALSE(ParseMemberLine(kEmptyMemberLine).has_value());
}

TEST(MemberLine, ValuesBeyondTheirColumnsKeepTheLayout) {
  const std::string line = FormatMemberLine({"A name far longer than twenty", 1e9, -5, 12345678, "toolongpw"});
  EXPECT_EQ(line.size(), kMemberLineLength);
  EXPECT_EQ(line.substr(0, 44), "A name far longer th     99,99      0 999999");
  EXPECT_EQ(ParseMemberLine(line)->password, "toolo");
}

}  // namespace
}  // namespace brisknot::club_files

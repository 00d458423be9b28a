#include "history/files/history_line.h"

#include <gtest/gtest.h>

#include "history/files/history_file.h"

namespace brisknot::history {
namespace {

TEST(HistoryLine, RecordOfANetworkGameMatchesTheLineWorkedOutByHand) {
  const HistoryRecord record{9, 5, 17, 5, 2024, "Anna/Boris", 7, 112, 0.05, GameType::kNetwork};
  const std::string expected =
      "09:0517.05.2024Anna/Boris                                           7       112      0,05N#########"
      "042820208201445";
  EXPECT_EQ(RecordLine(record), expected);
}

TEST(HistoryLine, FieldsKeepTheirWidths) {
  struct Case {
    double rating;
    int score;
    std::string name;
    std::string ratingField, scoreField, nameField;
  };
  const std::string longName(60, 'x');
  const Case cases[] = {
      {0.05, 0, "a", "      0,05", "         0", "a" + std::string(50, ' ')},
      {-3.1, -45, "b", "     -3,10", "       -45", "b" + std::string(50, ' ')},
      {0, 1234567, longName, "      0,00", "   1234567", std::string(51, 'x')},
  };
  for (const Case& c : cases) {
    const std::string line = RecordLine({23, 59, 1, 12, 2030, c.name, 12, c.score, c.rating, GameType::kLocal});
    ASSERT_EQ(line.size(), kLineLength);
    EXPECT_EQ(line.substr(0, 15), "23:5901.12.2030");
    EXPECT_EQ(line.substr(15, 51), c.nameField);
    EXPECT_EQ(line.substr(66, 3), " 12");
    EXPECT_EQ(line.substr(69, 10), c.scoreField);
    EXPECT_EQ(line.substr(79, 10), c.ratingField);
    EXPECT_EQ(line.substr(89, 10), "L#########");
  }
}

TEST(HistoryLine, SeparatorCarriesByte190AndItsSums) {
  const std::string separator = SeparatorLine();
  ASSERT_EQ(separator.size(), kLineLength);
  EXPECT_EQ(separator.substr(0, 3), "$\xBE}");
  EXPECT_EQ(separator.substr(3, 96), std::string(96, '#'));
  EXPECT_EQ(separator.substr(99), "037110187001245");
}

TEST(HistoryFile, TotalsAddUpEveryLineAboveThem) {
  const std::string record = RecordLine({9, 5, 17, 5, 2024, "Anna/Boris", 7, 112, 0.05, GameType::kNetwork});
  const std::string bytes = HistoryFileBytes({record, record});
  // 2 x (4282, 2082, 1445) + (3711, 1870, 1245)
  EXPECT_EQ(bytes, record + "\r\n" + record + "\r\n" + SeparatorLine() + "\r\n" +
                       "000001227500000060340000004135\r\n");
  const auto records = ReadHistoryRecords(bytes);
  ASSERT_TRUE(records.has_value());
  EXPECT_EQ(*records, (std::vector<std::string>{record, record}));
}

TEST(HistoryFile, AnyDamageMakesTheFileUnsound) {
  const std::string record = RecordLine({9, 5, 17, 5, 2024, "Anna", 7, 112, 0.05, GameType::kLocal});
  const std::string sound = HistoryFileBytes({record, record});
  std::vector<std::string> damaged = {
      "", sound.substr(0, sound.size() - 20), sound + "more\r\n", sound.substr(record.size() + 2)};
  std::string oneCharacter = sound;
  oneCharacter[20] = 'y';  // a name letter
  damaged.push_back(oneCharacter);
  std::string oneSum = sound;
  oneSum[record.size() - 1] = oneSum[record.size() - 1] == '0' ? '1' : '0';
  damaged.push_back(oneSum);
  for (const std::string& bytes : damaged) EXPECT_FALSE(ReadHistoryRecords(bytes).has_value()) << bytes;
}

TEST(HistoryFile, NamesAreNumberedFromOne) {
  EXPECT_EQ(HistoryFilePath("/h", 1), std::filesystem::path("/h/Brisknot_I0001.hst"));
  EXPECT_EQ(HistoryFileNumber("/h/Brisknot_I0042.hst"), 42);
  for (const char* other : {"Brisknot_I0000.hst", "Brisknot_I42.hst", "Brisknot_I0042.hst.damaged", "x.hst"})
    EXPECT_FALSE(HistoryFileNumber(other).has_value()) << other;
}

}  // namespace
}  // namespace brisknot::history

#include "settings/words/notice_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisknot::words {
namespace {

TEST(NoticeBoxLayoutTest, WidthRule) {
  struct Case {
    int widestLine, clientWidth;
  };
  const Case cases[] = {
      {0, 400},    // nothing to show
      {120, 400},  // a narrow notice keeps the standard width
      {290, 400},  // 59 + 290 = 349, still below the threshold
      {291, 400},  // 350 reaches the threshold: 350 + 50
      {292, 401},
      {320, 429},  // 59 + 320 + 50
      {600, 709},
  };
  for (const Case& c : cases) EXPECT_EQ(NoticeBoxClientWidth(c.widestLine), c.clientWidth) << c.widestLine;
}

TEST(NoticeBoxLayoutTest, MeasuresOnlyTheShownLinesAndSizesTheButton) {
  std::vector<std::string> measured;
  const auto tenPixelsPerCharacter = [&measured](std::string_view line) {
    measured.emplace_back(line);
    return static_cast<int>(line.size()) * 10;
  };
  const NoticeBoxLayout layout =
      LayOutNoticeBox({"Can`t find the file", "", "QelCGraph1.dll-download-page-link"}, tenPixelsPerCharacter);
  EXPECT_EQ(measured, (std::vector<std::string>{"Can`t find the file", "QelCGraph1.dll-download-page-link"}));
  EXPECT_EQ(layout.lineVisible, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(layout.clientWidth, 59 + 330 + 50);
  EXPECT_EQ(layout.okButtonWidth, layout.clientWidth - 10);
}

TEST(NoticeBoxLayoutTest, NarrowNoticeOpensFourHundredWide) {
  const NoticeBoxLayout layout = LayOutNoticeBox({"Ok?", "", ""}, [](std::string_view) { return 40; });
  EXPECT_EQ(layout.clientWidth, 400);
  EXPECT_EQ(layout.okButtonWidth, 390);
  EXPECT_EQ(layout.lineVisible, (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace brisknot::words

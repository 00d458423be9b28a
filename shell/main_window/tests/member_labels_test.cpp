#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/codepage.h"
#include "shell/menu/member_labels.h"

namespace brisknot::shell {
namespace {

TEST(MemberListFitting, MeasuresInTheDrawingFont) {
  const QFontMetrics metrics(MemberListFont());
  EXPECT_EQ(MemberListTextWidth("Mr.X  12"), metrics.horizontalAdvance("Mr.X  12"));
  EXPECT_GT(MemberListTextWidth("WWWW"), MemberListTextWidth("WW"));
}

TEST(MemberListFitting, ShortLinesStayAndWideLinesAreCutBelowTheButtonWidth) {
  const std::string shortLine = "Ann                     3     12";
  EXPECT_EQ(club_files::FitToWidth(shortLine, club_files::kMemberButtonTextWidth, MemberListTextWidth), shortLine);

  // Cyrillic letters in Windows-1251, padded out to the name column, then a
  // rating tail wide enough to need cutting at this font's width.
  std::string name = *platform::Utf8ToCp1251("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
  std::string wide = name + std::string(50, 'W');
  ASSERT_GE(MemberListTextWidth(wide), club_files::kMemberButtonTextWidth);
  const std::string fitted = club_files::FitToWidth(wide, club_files::kMemberButtonTextWidth, MemberListTextWidth);
  EXPECT_LT(MemberListTextWidth(fitted), club_files::kMemberButtonTextWidth);
  EXPECT_NE(fitted.find("..."), std::string::npos);
  EXPECT_TRUE(fitted.ends_with(std::string(50, 'W'))) << "only the name is shortened";
}

}  // namespace
}  // namespace brisknot::shell

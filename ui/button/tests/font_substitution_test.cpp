#include "ui/button/font_substitution.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace brisknot::fonts {
namespace {

TEST(FontSubstitution, WindowsFamiliesBecomeTheirFreeCounterparts) {
  struct Case {
    const char* stored;
    const char* drawn;
  };
  const Case cases[] = {
      {"Comic Sans MS", "Comic Neue"},     {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},  {"Times New Roman", "Liberation Serif"},
      {"Fixedsys", "Terminus (TTF)"},      {"FixedSys", "Terminus (TTF)"},  // the settings spell it both ways
      {"comic sans ms", "Comic Neue"},
  };
  for (const Case& c : cases) {
    const QStringList families = DrawingFamilies(c.stored);
    ASSERT_FALSE(families.isEmpty()) << c.stored;
    EXPECT_EQ(families.front(), c.drawn) << c.stored;
    EXPECT_EQ(families.back(), "WenQuanYi Micro Hei") << c.stored;
  }
}

TEST(FontSubstitution, OtherFamiliesAreKeptWithTheCjkFallback) {
  EXPECT_EQ(DrawingFamilies("DejaVu Sans"), QStringList({"DejaVu Sans", "WenQuanYi Micro Hei"}));
}

TEST(FontSubstitution, DrawingFontKeepsSizeAndStyleAndResolvesToAnInstalledFont) {
  struct Case {
    const char* stored;
    const char* resolved;
  };
  const Case cases[] = {{"Comic Sans MS", "Comic Neue"},
                        {"Arial", "Liberation Sans"},
                        {"Courier New", "Liberation Mono"},
                        {"Fixedsys", "Terminus (TTF)"}};
  for (const Case& c : cases) {
    QFont stored(c.stored);
    stored.setPixelSize(17);
    stored.setBold(true);
    const QFont drawn = DrawingFont(stored);
    EXPECT_EQ(drawn.pixelSize(), 17);
    EXPECT_TRUE(drawn.bold());
    EXPECT_EQ(QFontInfo(drawn).family(), c.resolved) << c.stored;
  }
}

}  // namespace
}  // namespace brisknot::fonts

/*
 * Tests the font substitution. Stored Windows family names map to free counterparts whatever their
 * case, and the CJK fallback always comes last in the list. DrawingFont keeps size and weight and
 * resolves to an installed family. PrepareCjkText leaves the CJK font file out of resident memory
 * and does not change what is drawn.
 */
#include "ui/button/font_substitution.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/button/tests/font_substitution_residency.h"

namespace brisknot::fonts {
namespace {

using testing::kCjkFontFile;
using testing::ResidentKilobytes;

TEST(FontSubstitution, WindowsFamiliesBecomeTheirFreeCounterparts) {
  struct Case {
    const char* stored;
    const char* drawn;
  };
  // The lowercase and "FixedSys" cases show that the family lookup ignores case.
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
    // QFontInfo reports the family actually matched, so these counterparts must be installed where
    // the test runs.
    EXPECT_EQ(QFontInfo(drawn).family(), c.resolved) << c.stored;
  }
}

// Renders text on white with 2 pixels of padding and its baseline at the ascent. It forces the
// glyphs to be drawn and gives images that can be compared pixel by pixel.
QImage Drawn(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 4, metrics.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(2, metrics.ascent(), text);
  return image;
}

class PreparedCjkText : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body when the fallback font file is absent.
    if (!std::filesystem::exists(kCjkFontFile)) GTEST_SKIP() << "no " << kCjkFontFile;
    font_.setPixelSize(13);
  }

  // font_ is built before SetUp runs, so SetUp only adjusts its pixel size.
  QFont font_ = DrawingFont(QFont("Arial"));
  const QStringList names_ = {QString::fromUtf8("中文"), QString::fromUtf8("日本"), QString::fromUtf8("한국인")};
};

// Each test runs in a process of its own under ctest, where the face has not
// been drawn before: drawn first, it reads about 3 MB of the file.
TEST_F(PreparedCjkText, LeavesTheFontFileOutOfMemoryAndDrawsFromTheCache) {
  PrepareCjkText(font_, names_);
  // Right after preparation no page of the font file may be resident. Drawing the prepared names
  // must then stay under 512 KB, against the roughly 3 MB a first draw reads.
  EXPECT_EQ(ResidentKilobytes(kCjkFontFile), 0);
  for (const QString& name : names_) Drawn(font_, name);
  EXPECT_LT(ResidentKilobytes(kCjkFontFile), 512) << "drawing the names read the file again";
}

TEST_F(PreparedCjkText, DrawsAsBefore) {
  const QImage before = Drawn(font_, names_.join(' '));
  PrepareCjkText(font_, names_);
  // QImage equality compares pixels, so preparation must leave the rendering identical.
  EXPECT_EQ(Drawn(font_, names_.join(' ')), before);
}

}  // namespace
}  // namespace brisknot::fonts

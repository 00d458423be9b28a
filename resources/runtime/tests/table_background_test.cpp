/*
 * Tests the table background. WindowColour picks the colour that fills the window, and
 * BackgroundPictureName and BackgroundLibrary pick the picture and the library that holds it.
 * LoadBackground fills a TableBackground from the ScratchFolders sources and reports its messages
 * and the style and colour it ends up with. PictureOverBackground cuts out the background under an
 * element's rectangle and lays a picture over it. The load tests first put libraries into the
 * scratch folders, then identify the loaded picture by its fixture colour and by its size.
 */
#include "resources/runtime/table_background.h"

#include <gtest/gtest.h>

#include "resources/runtime/tests/fixture_libraries.h"
#include "resources/runtime/tests/fixture_pictures.h"

namespace brisknot::resources {
namespace {

using testing::ScratchFolders;
using testing::ShowsFixture;

// Differs from the fixture backgrounds' 76 x 50 and 152 x 100, so a stretched picture can be told
// from one drawn 1:1.
constexpr QSize kClientArea{300, 200};

TEST(WindowColour, FollowsTheColourSettingUnlessThereIsNoPictureOrTheCardsDesign) {
  // Style 0 ignores the colour setting and gives the same green as colour 0, while the cards
  // design overrides both style and colour with one colour.
  const struct {
    int style, colour;
    bool cardsDesign;
    QRgb expected;
  } cases[] = {
      {1, 0, false, 0x008000}, {1, 1, false, 0x800000}, {4, 2, false, 0x804000}, {10, 3, false, 0x808000},
      {2, 4, false, 0x008080}, {2, 5, false, 0x000080}, {7, 6, false, 0x800080}, {0, 5, false, 0x008000},
      {0, 1, true, 0x7800C8},  {3, 2, true, 0x7800C8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowColour(c.style, c.colour, c.cardsDesign), QColor(c.expected)) << c.style << " " << c.colour;
}

TEST(BackgroundPictureName, WindowSizeOneTakesTheSmallPictureFromItsLibrary) {
  EXPECT_EQ(BackgroundPictureName(2, 0, true), "FonG");
  EXPECT_EQ(BackgroundPictureName(2, 0, false), "FonGB");
  EXPECT_EQ(BackgroundPictureName(5, 4, true), "Fon05B1");
  EXPECT_EQ(BackgroundPictureName(10, 6, false), "Fon10FiB");
  EXPECT_EQ(BackgroundLibrary(2, 0), std::nullopt);
  EXPECT_EQ(BackgroundLibrary(2, 1), AddOnLibrary::kBackG03);
}

class LoadBackgroundTest : public ::testing::Test {
 protected:
  BackgroundOutcome Load(int style, int colour, bool cardsDesign, bool windowSizeOne) {
    // Leaves the device pixel ratio at its default; folders_ keeps the temporary files until the
    // test ends, and background_ keeps its contents between loads.
    return LoadBackground({style, colour, cardsDesign, windowSizeOne, kClientArea}, folders_.Sources(), background_);
  }
  ScratchFolders folders_;
  TableBackground background_;
};

TEST_F(LoadBackgroundTest, ALibraryBackgroundIsDrawnOneToOneInTheSmallWindow) {
  // The program folder is the first place Sources searches.
  folders_.Put(AddOnLibrary::kBackG03, folders_.ProgramFolder());
  const BackgroundOutcome outcome = Load(5, 4, false, true);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_EQ(outcome.style, 5);
  EXPECT_TRUE(ShowsFixture(background_.picture, "Fon05B1"));
  // The fixture's small background keeps its own 76 x 50 size and is not stretched to the 300 x
  // 200 client area.
  EXPECT_EQ(background_.picture.size(), QSize(76, 50));
  EXPECT_EQ(background_.windowColour, QColor(0x008080));
}

TEST_F(LoadBackgroundTest, LargerWindowsStretchTheLargePictureToTheClientArea) {
  // The parent folder is searched second, so this also covers the fallback location.
  folders_.Put(AddOnLibrary::kBackG03, folders_.ParentFolder());
  Load(5, 4, false, false);
  EXPECT_TRUE(ShowsFixture(background_.picture, "Fon05B1B"));
  EXPECT_EQ(background_.picture.size(), kClientArea);
}

// A dense screen takes the large picture even in size 1, at its own pixels.
TEST_F(LoadBackgroundTest, ADenseScreenStretchesTheLargePictureToItsDevicePixels) {
  folders_.Put(AddOnLibrary::kBackG03, folders_.ProgramFolder());
  LoadBackground({5, 4, false, true, kClientArea, 2.0}, folders_.Sources(), background_);
  EXPECT_TRUE(ShowsFixture(background_.picture, "Fon05B1B"));
  // With a ratio of 2.0, the picture covers 600 x 400 device pixels for the 300 x 200 logical
  // area.
  EXPECT_EQ(background_.picture.size(), kClientArea * 2);
  EXPECT_EQ(background_.picture.devicePixelRatio(), 2.0);
}

TEST_F(LoadBackgroundTest, WithoutTheLibraryTheBuiltInBackgroundReplacesTheChoice) {
  // Only the first 100 bytes are written, so the file exists but cannot be opened; it gives the
  // same message as an absent file.
  folders_.PutBytes(AddOnLibrary::kBackG03, folders_.ProgramFolder(), testing::FixtureBytes("QelBackG03").left(100));
  const BackgroundOutcome outcome = Load(5, 4, false, true);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"Can`t find the file QelBackG03.dll"});
  // The outcome reports the style and colour actually shown: the built-in style 2, colour 0.
  EXPECT_EQ(outcome.style, 2);
  EXPECT_EQ(outcome.colour, 0);
  EXPECT_TRUE(ShowsFixture(background_.picture, "FonG"));
  EXPECT_EQ(background_.windowColour, QColor(0x008000));
}

TEST_F(LoadBackgroundTest, TheBuiltInBackgroundNeedsNoLibrary) {
  // Style 2 colour 0 is built in, so no library is put; the larger window still gets the large
  // picture stretched to the client area.
  const BackgroundOutcome outcome = Load(2, 0, false, false);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_TRUE(ShowsFixture(background_.picture, "FonGB"));
  EXPECT_EQ(background_.picture.size(), kClientArea);
}

TEST_F(LoadBackgroundTest, StyleZeroShowsOnlyTheWindowColour) {
  // A picture left over from an earlier load must be cleared when style 0 asks for none.
  background_.picture = QImage(4, 4, QImage::Format_RGB32);  // from an earlier load
  const BackgroundOutcome outcome = Load(0, 3, false, true);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_TRUE(background_.picture.isNull());
  // Colour 3 is ignored under style 0, which gives the same green as colour 0.
  EXPECT_EQ(background_.windowColour, QColor(0x008000));
}

TEST_F(LoadBackgroundTest, TheCardsDesignAlwaysStretchesItsOwnBackground) {
  folders_.Put(AddOnLibrary::kCGraph1, folders_.ProgramFolder());
  const BackgroundOutcome outcome = Load(5, 4, true, true);
  EXPECT_TRUE(outcome.messages.empty());
  // The design ignores the style, colour and window-size-one settings: its picture is stretched
  // over the whole client area in its own window colour.
  EXPECT_TRUE(outcome.cardsDesign);
  EXPECT_TRUE(ShowsFixture(background_.picture, "BGLilu"));
  EXPECT_EQ(background_.picture.size(), kClientArea);
  EXPECT_EQ(background_.windowColour, QColor(0x7800C8));
}

TEST_F(LoadBackgroundTest, WithoutTheGraphicsLibraryTheDesignTurnsClassic) {
  folders_.Put(AddOnLibrary::kBackG03, folders_.ProgramFolder());
  const BackgroundOutcome outcome = Load(5, 4, true, true);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"Can`t find the file QelCGraph1.dll"});
  // Without the graphics library, the outcome turns the design off and flags the missing online
  // graphics, and the classic choice 5, 4 then loads as usual.
  EXPECT_FALSE(outcome.cardsDesign);
  EXPECT_TRUE(outcome.onlineGraphicsMissing);
  EXPECT_TRUE(ShowsFixture(background_.picture, "Fon05B1"));
  EXPECT_EQ(background_.windowColour, QColor(0x008080));
}

TEST_F(LoadBackgroundTest, WithNeitherLibraryBothMessagesAndTheBuiltInBackground) {
  const BackgroundOutcome outcome = Load(7, 2, true, true);
  // Messages come in the order the loader tries things: first the graphics library for the design,
  // then the background library for the classic choice, then the built-in background.
  EXPECT_EQ(outcome.messages, (std::vector<std::string>{"Can`t find the file QelCGraph1.dll",
                                                        "Can`t find the file QelBackG03.dll"}));
  EXPECT_EQ(outcome.style, 2);
  EXPECT_EQ(outcome.colour, 0);
  EXPECT_TRUE(ShowsFixture(background_.picture, "FonG"));
}

// A background whose pixels say where they are, and a half-transparent picture.
class PictureOverBackgroundTest : public ::testing::Test {
 protected:
  // Background pixel (x, y) is coloured (30x, 40y, 200), so every element pixel shows which
  // background coordinate it came from; the picture is transparent apart from an opaque red
  // top-left pixel.
  PictureOverBackgroundTest() : picture_(2, 2, QImage::Format_ARGB32) {
    QImage pixels(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) pixels.setPixel(x, y, qRgb(x * 30, y * 40, 200));
    background_ = {pixels, QColor(0x008000)};
    picture_.fill(qRgba(255, 255, 255, 0));
    picture_.setPixel(0, 0, qRgba(255, 0, 0, 255));
  }
  TableBackground background_;
  QImage picture_;
};

TEST_F(PictureOverBackgroundTest, TheBackgroundUnderTheElementShowsThroughItsTransparentPixels) {
  // The rectangle starts at (3, 2), so element pixel (i, j) lies over background (3 + i, 2 + j);
  // for example, (1, 1) lies over (4, 3).
  const QImage element = PictureOverBackground(background_, QRect(3, 2, 3, 3), picture_, true);
  ASSERT_EQ(element.size(), QSize(3, 3));
  EXPECT_EQ(element.pixel(0, 0), qRgb(255, 0, 0));          // the picture's opaque pixel
  EXPECT_EQ(element.pixel(1, 1), qRgb(4 * 30, 3 * 40, 200));  // background at (4, 3)
  EXPECT_EQ(element.pixel(2, 2), qRgb(5 * 30, 4 * 40, 200));  // beyond the 1:1 picture
}

TEST_F(PictureOverBackgroundTest, OutsideTheBackgroundPictureTheWindowColourShows) {
  const QImage element = PictureOverBackground(background_, QRect(6, 4, 4, 4), QImage(), true);
  // The rectangle runs past the 8 x 6 background. Element (1, 1) is background (7, 5), its last
  // pixel, while (3, 3) would be (9, 7), which is outside, so the window colour shows there.
  EXPECT_EQ(element.pixel(1, 1), qRgb(7 * 30, 5 * 40, 200));
  EXPECT_EQ(element.pixel(3, 3), qRgb(0, 128, 0));
  // With no background picture, every pixel is the window colour.
  const QImage noBackground = PictureOverBackground({QImage(), QColor(0x800000)}, QRect(0, 0, 2, 2), QImage(), true);
  EXPECT_EQ(noBackground.pixel(1, 1), qRgb(128, 0, 0));
}

TEST_F(PictureOverBackgroundTest, LargerWindowsResizeThePictureToTheElement) {
  QImage opaque(2, 2, QImage::Format_RGB32);
  opaque.fill(qRgb(10, 20, 30));
  // When the window is not size one, the 2 x 2 opaque picture is stretched over the whole 6 x 4
  // element, so even the far corner (5, 3) has the picture's colour.
  const QImage element = PictureOverBackground(background_, QRect(0, 0, 6, 4), opaque, false);
  EXPECT_EQ(element.pixel(5, 3), qRgb(10, 20, 30));
}

// On a dense screen the element has two device pixels per logical one, and
// the background under it is taken from the dense background's own pixels.
TEST_F(PictureOverBackgroundTest, ADenseElementTakesTheBackgroundsDevicePixels) {
  // Logical pixel (x, y) becomes device pixels 2x to 2x + 1 and 2y to 2y + 1, so the rectangle's
  // origin (3, 2) starts at device pixel (6, 4).
  QImage dense = background_.picture.scaled(16, 12);  // each pixel doubled
  dense.setPixel(7, 5, qRgb(1, 2, 3));                 // the lower right quarter of pixel (3, 2)
  dense.setDevicePixelRatio(2.0);
  const TableBackground background{dense, QColor(0x008000)};
  const QImage element = PictureOverBackground(background, QRect(3, 2, 3, 3), QImage(), true, 2.0);
  ASSERT_EQ(element.size(), QSize(6, 6));
  EXPECT_EQ(element.devicePixelRatio(), 2.0);
  EXPECT_EQ(element.pixel(0, 0), qRgb(3 * 30, 2 * 40, 200));
  // Device pixel (1, 1) of the element is dense pixel (7, 5), the one changed pixel, which shows
  // that the element samples device pixels rather than scaling up the logical background.
  EXPECT_EQ(element.pixel(1, 1), qRgb(1, 2, 3));
  // Device pixel (2, 2) maps to dense pixel (8, 6), the first device pixel of logical pixel (4,
  // 3).
  EXPECT_EQ(element.pixel(2, 2), qRgb(4 * 30, 3 * 40, 200));
}

}  // namespace
}  // namespace brisknot::resources

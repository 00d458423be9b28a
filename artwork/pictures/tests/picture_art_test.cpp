/*
 * Tests the name tables and generators behind the localised pictures. Caption and flag names must
 * be unique and cover every language, each listed flag code must paint while an unknown code is
 * refused, and the menu animations, account stars and cursor strips must have the frame counts and
 * sizes that their constants give. The game fonts must load before the menu animations are built.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <set>

#include "artwork/pictures/account_stars.h"
#include "artwork/pictures/cursors.h"
#include "artwork/pictures/flags.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/menu_animations.h"
#include "artwork/pictures/picture_names.h"
#include "settings/words/language.h"


namespace brisknot::art {
namespace {

TEST(PictureNames, EveryLanguageFindsItsCaptionPictures) {
  std::set<QString> names;
  // insert(...).second is false for a name already in the set, so each duplicate fails here.
  for (const LocalisedPicture& picture : CaptionPictureNames()) EXPECT_TRUE(names.insert(picture.name).second);
  // Eight picture suffixes, three stems.
  EXPECT_EQ(names.size(), 24u);
  // Each language, combined with each of the three stems, must give a name that is in the list.
  for (const words::LanguageInfo& info : words::AllLanguages())
    for (std::string_view stem : {"Cap", "Elite", "Net__"})
      EXPECT_TRUE(names.count(QString::fromStdString(words::LocalisedPictureName(stem, info.language))))
          << stem << " for " << info.code;
  // One spot check each way: a name the list must hold and one it must not.
  EXPECT_TRUE(names.count("Net__Cze"));
  EXPECT_FALSE(names.count("CapJap"));
}

TEST(PictureNames, EveryLanguageHasItsOwnLargeFlagAndItIsDrawn) {
  std::set<QString> names;
  QImage canvas(96, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  for (const FlagPicture& flag : FlagPictureNames()) {
    names.insert(flag.name);
    // PaintNationalFlag returns whether it drew the code, so every listed flag must draw.
    EXPECT_TRUE(PaintNationalFlag(painter, flag.countryCode, QRectF(0, 0, 96, 64))) << flag.countryCode.toStdString();
  }
  // As many distinct names as languages means no two languages share a large flag name.
  EXPECT_EQ(names.size(), words::kLanguageCount);
  EXPECT_TRUE(names.count("FlagOJap") && names.count("FlagOKor") && names.count("FlagOEng"));
  // An unknown code returns false.
  EXPECT_FALSE(PaintNationalFlag(painter, "xx", QRectF(0, 0, 96, 64)));
}

TEST(MenuAnimations, BothHave26FramesOfTheMenuSizeAndMove) {
  // ASSERT stops the test here if the fonts fail, rather than checking animations built without
  // them.
  ASSERT_TRUE(LoadGameFonts());
  for (const std::vector<gif::GifFrame>& frames : {DealAnimation(), KnockAnimation()}) {
    ASSERT_EQ(frames.size(), static_cast<size_t>(kMenuAnimationFrames));
    for (const gif::GifFrame& frame : frames) EXPECT_EQ(frame.image.size(), QSize(160, 200));
    // Different first and last frames show that the animation moves.
    EXPECT_NE(frames.front().image, frames.back().image);
  }
}

TEST(AccountStars, EachTwinklesThroughItsFramesInItsOwnColour) {
  const QColor colours[] = {Qt::red, Qt::yellow, Qt::green};
  std::vector<QRgb> middles;
  for (const QColor& colour : colours) {
    const std::vector<gif::GifFrame> frames = AccountStar(colour);
    ASSERT_EQ(frames.size(), static_cast<size_t>(kAccountStarFrames));
    for (const gif::GifFrame& frame : frames) EXPECT_EQ(frame.image.size(), QSize(kAccountStarSize, kAccountStarSize));
    EXPECT_NE(frames[0].image, frames[kAccountStarFrames / 2].image);
    EXPECT_EQ(qAlpha(frames[0].image.pixel(0, 0)), 0);  // the corners show the tab
    // Samples the first frame 6 pixels right of and 6 below its middle, where the star's own
    // colour shows.
    middles.push_back(frames[0].image.pixel(kAccountStarSize / 2 + 6, kAccountStarSize / 2 + 6));
  }
  // Only neighbouring pairs are compared: red with yellow and yellow with green.
  EXPECT_NE(middles[0], middles[1]);
  EXPECT_NE(middles[1], middles[2]);
}

TEST(Cursors, StripsHoldSquareFramesWithTheHotSpotInside) {
  for (const CursorArt& cursor : GameCursors()) {
    const QImage strip = CursorStrip(cursor);
    EXPECT_EQ(strip.size(), QSize(kCursorSize * static_cast<int>(cursor.frames.size()), kCursorSize));
    EXPECT_TRUE(QRect(0, 0, kCursorSize, kCursorSize).contains(cursor.hotSpot)) << cursor.name.toStdString();
    // Equality of the two booleans means a cursor with more than one frame needs a positive frame
    // time, and a single-frame cursor must have none.
    EXPECT_EQ(cursor.frames.size() > 1, cursor.frameMilliseconds > 0) << cursor.name.toStdString();
  }
}

}  // namespace
}  // namespace brisknot::art

/*
 * Tests the calendar and clock generators. Each test writes into a fresh temporary folder through
 * ArtOutput and reads the images back by container and name. It checks each picture's size, that
 * enough of it is inked, and that no two pictures are identical pixel for pixel.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <set>

#include "calendar/calendar_pages.h"
#include "artwork/calendar/calendar_art.h"
#include "artwork/calendar/clock_pictures.h"
#include "artwork/pictures/fonts.h"

namespace brisknot::art {
namespace {

// Visible pixels: a picture that draws nothing would leave its page blank.
int InkedPixels(const QImage& image) {
  // Counts pixels whose alpha is above 128, so faint antialiased edges are not counted.
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
  }
  return inked;
}

class CalendarArt : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadGameFonts());
    ASSERT_TRUE(folder_.isValid());
  }
  QImage Written(const QString& container, const QString& name) const {
    // A file that is missing or unreadable gives a null QImage, and the callers'
    // ASSERT_FALSE(isNull) catches that.
    return QImage(QDir(folder_.path()).filePath(container + "/" + name + ".png"));
  }
  QTemporaryDir folder_;
};

TEST_F(CalendarArt, EveryPictureThePagesNameIsDrawnAndDistinct) {
  ArtOutput out(folder_.path().toStdString());
  ASSERT_TRUE(MakeCalendarPictures(out));
  std::set<QByteArray> distinct;
  for (const std::string& name : calendar::CalendarPictureNames()) {
    const QImage picture = Written("QelCalendar01", QString::fromStdString(name));
    ASSERT_FALSE(picture.isNull()) << name;
    // Any four-character name other than R_BASE is taken to be a sign picture. Every other name
    // must have the main picture size.
    const bool sign = name.size() == 4 && name != "R_BASE";
    const QSize expected = name == "R_BASE" ? QSize(calendar::kPageWidth, calendar::kPageHeight)
                           : sign           ? QSize(kSignWidth, kSignHeight)
                                            : QSize(kPictureWidth, kPictureHeight);
    EXPECT_EQ(picture.size(), expected) << name;
    // For a 54 x 70 picture, this needs more than 378 inked pixels.
    EXPECT_GT(InkedPixels(picture), picture.width() * picture.height() / 10) << name;
    // Every picture is converted to one format before its bytes are compared, so two equal
    // pictures stored in different formats still count as the same. The set must then have as many
    // entries as there are names.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    distinct.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
  }
  EXPECT_EQ(distinct.size(), calendar::CalendarPictureNames().size());
  // Pictures sit on the page below its binding and inside it.
  EXPECT_LE(calendar::kPicturePlace.x + kPictureWidth, calendar::kPageWidth);
  EXPECT_LE(calendar::kPicturePlace.y + kPictureHeight, calendar::kPageHeight);
  EXPECT_LE(calendar::kSignPlace.y + kSignHeight, calendar::kPageHeight);
}

TEST_F(CalendarArt, ClockDigitsFitTheFace) {
  ArtOutput out(folder_.path().toStdString());
  ASSERT_TRUE(MakeClockPictures(out));
  EXPECT_EQ(Written("builtin", "GClockBG").size(), QSize(115, 64));
  std::set<QByteArray> digits;
  for (int digit = 0; digit < 10; ++digit) {
    const QImage picture = Written("builtin", QString("GBClock%1").arg(digit));
    ASSERT_FALSE(picture.isNull()) << digit;
    // Placed at (81, 15), each digit must end at least 7 pixels short of the right and bottom
    // edges of the 115 x 64 face.
    EXPECT_LE(81 + picture.width(), 115 - 7);
    EXPECT_LE(15 + picture.height(), 64 - 7);
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    digits.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
  }
  EXPECT_EQ(digits.size(), 10u);
  // Only checks that the clock picture GBClockP exists, not its size.
  EXPECT_FALSE(Written("builtin", "GBClockP").isNull());
}

}  // namespace
}  // namespace brisknot::art

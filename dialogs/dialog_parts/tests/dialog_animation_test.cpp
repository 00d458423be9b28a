#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>

#include "dialogs/dialog_parts/dialog_animation.h"
#include "gif/gif_stream.h"

namespace brisknot::dialogs {
namespace {

// Thirty frames, each a colour of its own, a hundredth of a second apiece.
QByteArray ThirtyFrames() {
  std::string bytes;
  gif::GifStreamWriter writer(QSize(10, 10), [&bytes](std::string_view part) {
    bytes.append(part);
    return true;
  });
  for (int frame = 0; frame < 30; ++frame) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(frame * 12, 255, 255));
    writer.Add(image, 1);
  }
  writer.Finish();
  return QByteArray::fromStdString(bytes);
}

TEST(DialogAnimation, WithoutAnimationsItStandsOnItsStillFrame) {
  DialogAnimation animation(ThirtyFrames(), {false, 25, 3}, nullptr);
  EXPECT_EQ(animation.frame(), 3);
  EXPECT_FALSE(animation.running());
}

TEST(DialogAnimation, PlayedOnceItHoldsOnItsStopFrame) {
  DialogAnimation animation(ThirtyFrames(), {true, 25, 25}, nullptr);
  EXPECT_TRUE(animation.running());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !animation.running(); }, 5000));
  EXPECT_EQ(animation.frame(), 25);
}

TEST(DialogAnimation, APictureTheGameLacksLeavesItsPlaceEmpty) {
  DialogAnimation animation(std::nullopt, {}, nullptr);
  EXPECT_EQ(animation.frame(), 0);
  EXPECT_FALSE(animation.running());
  EXPECT_EQ(animation.movie(), nullptr);
}

}  // namespace
}  // namespace brisknot::dialogs

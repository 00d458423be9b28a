#include "history/capture/deal_recorder.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

#include "gif/tests/gif_reading.h"
#include "platform/atomic_file.h"

namespace brisknot::capture {
namespace {

namespace fs = std::filesystem;

// The small window's table, plain green, with a card at step `step` of its flight.
QImage Table(int step, QSize size = {760, 500}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  QPainter painter(&image);
  const int x = 20 + (step * 7) % (size.width() - 100), y = 30 + (step * 3) % (size.height() - 120);
  painter.fillRect(x, y, 71, 96, Qt::white);
  painter.setPen(QColor(180, 0, 0));
  painter.drawText(x + 6, y + 16, QString::number(step));
  return image;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

class DealRecording : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path Folder() const { return fs::path(dir_.path().toStdString()) / "GIFGame"; }
  QTemporaryDir dir_;
  const QDateTime ended_{QDate(2024, 5, 17), QTime(14, 3, 59)};
};

TEST_F(DealRecording, AShortDealDecodesBackWithOneFramePerChange) {
  DealRecorder recorder(Folder(), 300);
  // Ticks while nothing moves give no frames.
  for (int step : {0, 0, 1, 1, 1, 2, 3, 3}) recorder.Capture(Table(step, {190, 125}));
  EXPECT_EQ(recorder.frames(), 4);
  const auto file = recorder.Finish(ended_);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, Folder() / "2024.05.17-14.03.59.gif");
  const gif::DecodedGif decoded = gif::DecodeGif(platform::ReadWholeFile(*file).value_or(""));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.width, 190);
  EXPECT_EQ(decoded.height, 125);
  EXPECT_EQ(decoded.delays, (std::vector<int>{30, 30, 30, 500}));  // the last frame held 5000 ms
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);  // nothing else left
}

TEST_F(DealRecording, ADealEndingInTheSameSecondKeepsTheEarlierFile) {
  for (int deal = 0; deal < 2; ++deal) {
    DealRecorder recorder(Folder(), 100);
    recorder.Capture(Table(deal, {50, 40}));
    ASSERT_TRUE(recorder.Finish(ended_).has_value());
  }
  EXPECT_TRUE(fs::exists(Folder() / "2024.05.17-14.03.59.gif"));
  EXPECT_TRUE(fs::exists(Folder() / "2024.05.17-14.03.59-2.gif"));
}

TEST_F(DealRecording, TwoHundredFiftyFramesAtMostAndLittleMemoryOnTheWay) {
  DealRecorder recorder(Folder(), 100);
  const std::size_t before = HeapInUse();
  std::size_t peak = before;
  for (int step = 0; step < 260; ++step) {
    recorder.Capture(Table(step));
    peak = std::max(peak, HeapInUse());
  }
  EXPECT_EQ(recorder.frames(), kMostFrames);
  // 250 raw frames would take 380 MB; the recording holds a few at a time.
  EXPECT_LT(peak - before, 50u << 20);
  const auto file = recorder.Finish(ended_);
  ASSERT_TRUE(file.has_value());
  const gif::DecodedGif decoded = gif::DecodeGif(platform::ReadWholeFile(*file).value_or(""));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.delays.size(), static_cast<std::size_t>(kMostFrames));
  EXPECT_EQ(decoded.delays.back(), 500);
}

TEST_F(DealRecording, NothingIsWrittenWithoutFramesOrWhereNoFolderCanBe) {
  DealRecorder empty(Folder(), 100);
  EXPECT_FALSE(empty.Finish(ended_).has_value());

  const fs::path blocked = fs::path(dir_.path().toStdString()) / "blocked";
  ASSERT_TRUE(platform::WriteFileAtomically(blocked, "a file where the folder should be"));
  DealRecorder recorder(blocked, 100);
  recorder.Capture(Table(0, {50, 40}));
  recorder.Capture(Table(1, {50, 40}));
  EXPECT_FALSE(recorder.Finish(ended_).has_value());
  EXPECT_EQ(platform::ReadWholeFile(blocked), "a file where the folder should be");
}

}  // namespace
}  // namespace brisknot::capture

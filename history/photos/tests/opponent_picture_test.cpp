#include "history/photos/opponent_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "platform/atomic_file.h"

namespace brisknot::history {
namespace {

namespace fs = std::filesystem;

std::string Jpeg(QColor colour) {
  QImage image(40, 50, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes.toStdString();
}

QImage Saved(const fs::path& file) {
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes) return {};
  return QImage::fromData(QByteArray::fromStdString(*bytes), "BMP");
}

TEST(OpponentPicture, ANickNamesAFileInsideTheFolderOnly) {
  struct Case {
    QString nick;
    std::optional<fs::path> file;
  };
  const Case cases[] = {
      {"Boris_77", "/h/Boris_77.bmp"},
      {QString::fromUtf8("Вася.К"), fs::path(u"/h/Вася.К.bmp")},
      {"../../etc/passwd", "/h/....etcpassw.bmp"},
      {"a/b\\c:d*e", "/h/abcde.bmp"},
      {"averyverylongnickname", "/h/averyverylon.bmp"},
      {"..", std::nullopt},
      {"/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(OpponentPicturePath("/h", c.nick), c.file) << c.nick.toStdString();
}

TEST(OpponentPicture, ThePhotoOrTheStandInIsSavedAt200By250) {
  QTemporaryDir dir;
  const fs::path folder = fs::path(dir.path().toStdString()) / "History";
  QImage standIn(20, 25, QImage::Format_RGB32);
  standIn.fill(Qt::blue);

  ASSERT_TRUE(SaveOpponentPicture(folder, "Boris", Jpeg(QColor(200, 30, 30)), standIn));
  QImage picture = Saved(folder / "Boris.bmp");
  ASSERT_EQ(picture.size(), QSize(kPictureWidth, kPictureHeight));
  EXPECT_NEAR(picture.pixelColor(100, 125).red(), 200, 12);

  // No photo, or bytes that are no JPEG: the stand-in replaces the older picture.
  for (const std::optional<std::string>& photo : {std::optional<std::string>{}, std::optional<std::string>{"<html>"}}) {
    ASSERT_TRUE(SaveOpponentPicture(folder, "Boris", photo, standIn));
    picture = Saved(folder / "Boris.bmp");
    ASSERT_EQ(picture.size(), QSize(kPictureWidth, kPictureHeight));
    EXPECT_EQ(picture.pixelColor(100, 125), QColor(Qt::blue));
  }
  EXPECT_FALSE(SaveOpponentPicture(folder, "//", std::nullopt, standIn));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace brisknot::history

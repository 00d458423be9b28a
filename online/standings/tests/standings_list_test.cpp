#include <gtest/gtest.h>

#include <QImage>

#include "online/standings/standings_list.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::online {
namespace {

// Whether `picture` is drawn 1:1 somewhere inside `band` of `shot`: every
// opaque pixel of it shows unchanged.
bool Shows(const QImage& shot, const QImage& picture, const QRect& band) {
  const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = band.top(); y + wanted.height() <= band.bottom() + 1; ++y) {
    for (int x = band.left(); x + wanted.width() <= band.right() + 1; ++x) {
      bool same = true;
      for (int py = 0; same && py < wanted.height(); ++py)
        for (int px = 0; same && px < wanted.width(); ++px)
          if (qAlpha(wanted.pixel(px, py)) == 255) same = (shot.pixel(x + px, y + py) | 0xFF000000) == wanted.pixel(px, py);
      if (same) return true;
    }
  }
  return false;
}

TEST(StandingsList, EachRowShowsItsPlayersSexPicture) {
  const QImage man = resources::DecodePicture(resources::BuiltInSet(), "FaceMan16");
  const QImage woman = resources::DecodePicture(resources::BuiltInSet(), "FaceWoman16");
  ASSERT_FALSE(man.isNull());
  ASSERT_FALSE(woman.isNull());
  StandingsList list(nullptr);
  list.resize(500, 3 * StandingsList::kRowHeight);
  list.Show({{1, std::nullopt, 'W', "Ann", "Oslo", "10"},
             {2, std::nullopt, 'M', "Bob", "Riga", "9"},
             {3, std::nullopt, std::nullopt, "Cid", "Rome", "8"}});
  const QImage shot = list.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const auto row = [](int index) { return QRect(0, index * StandingsList::kRowHeight, 500, StandingsList::kRowHeight); };
  EXPECT_TRUE(Shows(shot, woman, row(0)));
  EXPECT_FALSE(Shows(shot, man, row(0)));
  EXPECT_TRUE(Shows(shot, man, row(1)));
  EXPECT_FALSE(Shows(shot, woman, row(1)));
  EXPECT_FALSE(Shows(shot, man, row(2)) || Shows(shot, woman, row(2)));
}

}  // namespace
}  // namespace brisknot::online

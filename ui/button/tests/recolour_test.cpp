#include "ui/button/recolour.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brisknot::button {
namespace {

struct SchemeCase {
  TColorSB scheme;
  QRgb in;
  QRgb expected;
};

void PrintTo(const SchemeCase& c, std::ostream* out) {
  *out << "scheme " << int(c.scheme) << " on #" << std::hex << (c.in & 0xFFFFFF);
}

class SchemeMapping : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeMapping, MapsTheChannels) {
  const SchemeCase& c = GetParam();
  EXPECT_EQ(RecolourColor(c.in, c.scheme, 0), c.expected) << std::hex << c.in;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScheme, SchemeMapping,
    ::testing::Values(
        SchemeCase{TColorSB::DRed, qRgb(200, 100, 50), qRgb(200, 100, 50)},
        SchemeCase{TColorSB::DGreen, qRgb(200, 100, 50), qRgb(100, 200, 50)},   // red and green swapped
        SchemeCase{TColorSB::DBlue, qRgb(200, 100, 50), qRgb(50, 200, 200)},
        SchemeCase{TColorSB::DNavy, qRgb(200, 100, 50), qRgb(50, 100, 200)},    // red and blue swapped
        SchemeCase{TColorSB::DYellow, qRgb(200, 100, 50), qRgb(200, 200, 50)},
        SchemeCase{TColorSB::DViolet, qRgb(200, 100, 50), qRgb(200, 100, 200)},
        // orange: blue 25 * 0.7 = 17.5 rounds to 18; green 18 + round(182 * 0.4 = 72.8) = 91
        SchemeCase{TColorSB::DOrang, qRgb(200, 60, 25), qRgb(200, 91, 18)},
        // orange leaves colours alone unless red leads both other channels
        SchemeCase{TColorSB::DOrang, qRgb(100, 150, 50), qRgb(100, 150, 50)},
        SchemeCase{TColorSB::DOrang, qRgb(100, 50, 100), qRgb(100, 50, 100)},
        SchemeCase{TColorSB::DCards, qRgb(0xFF, 0, 0), qRgb(0xB2, 0, 0xFF)},  // 178.5 rounds to even 178
        SchemeCase{TColorSB::DCards, qRgb(5, 90, 90), qRgb(4, 0, 5)}),        // 3.5 rounds to even 4
    [](const ::testing::TestParamInfo<SchemeCase>& info) {
      return "Scheme" + std::to_string(static_cast<int>(info.param.scheme)) + "_From" +
             QString::number(info.param.in, 16).toStdString();
    });

TEST(Lightening, BlendsTowardsWhiteWithHalvesToEven) {
  // (255 - 128) * 0.5 + 128 = 191.5 -> 192; (255 - 0) * 0.5 = 127.5 -> 128
  EXPECT_EQ(RecolourColor(qRgb(0x80, 0, 0), TColorSB::DRed, 50), qRgb(0xC0, 0x80, 0x80));
  // (255 - 1) * 0.25 + 1 = 64.5 -> 64; (255 - 3) * 0.25 + 3 = 66 exactly
  EXPECT_EQ(RecolourColor(qRgb(1, 3, 255), TColorSB::DRed, 25), qRgb(64, 66, 255));
}

TEST(Lightening, FollowsTheSchemeAndKeepsAlpha) {
  EXPECT_EQ(RecolourColor(qRgba(0x80, 0, 0, 77), TColorSB::DNavy, 50), qRgba(0x80, 0x80, 0xC0, 77));
}

TEST(Lightening, NeverGoesPastWhite) {
  EXPECT_EQ(RecolourColor(qRgb(10, 20, 30), TColorSB::DRed, 100), qRgb(255, 255, 255));
  EXPECT_EQ(RecolourColor(qRgb(10, 20, 30), TColorSB::DRed, 250), qRgb(255, 255, 255));
  EXPECT_EQ(RecolourColor(qRgb(10, 20, 30), TColorSB::DRed, -5), qRgb(10, 20, 30));
}

QImage ThreePixels() {
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 200));  // pure red
  image.setPixel(1, 0, qRgb(128, 128, 128));    // neutral frame grey
  image.setPixel(2, 0, qRgb(10, 200, 30));      // far from red
  return image;
}

TEST(RecolourPicture, ClassicLookRecoloursEveryPixel) {
  const QImage out = RecolourPicture(ThreePixels(), TColorSB::DCards, 0, ButtonLook::Classic);
  EXPECT_EQ(out.pixel(0, 0), qRgba(0xB2, 0, 0xFF, 200));
  EXPECT_EQ(out.pixel(1, 0), qRgb(90, 0, 128));  // 0.7 * 128 = 89.6
  EXPECT_EQ(out.pixel(2, 0), qRgb(7, 0, 10));
}

TEST(RecolourPicture, NewLookTurnsOnlyItsRedPurple) {
  const QImage out = RecolourPicture(ThreePixels(), TColorSB::DCards, 0, ButtonLook::New);
  EXPECT_EQ(out.pixel(0, 0), qRgba(153, 0, 255, 200));  // (0.6 R, 0.7 G, R)
  EXPECT_EQ(out.pixel(1, 0), qRgb(128, 128, 128));
  EXPECT_EQ(out.pixel(2, 0), qRgb(10, 200, 30));
}

TEST(RecolourPicture, NewLookSwapsEverythingButLightensOnlyItsRed) {
  const QImage out = RecolourPicture(ThreePixels(), TColorSB::DGreen, 50, ButtonLook::New);
  EXPECT_EQ(out.pixel(0, 0), qRgba(128, 255, 128, 200));
  EXPECT_EQ(out.pixel(1, 0), qRgb(128, 128, 128));
  EXPECT_EQ(out.pixel(2, 0), qRgb(200, 10, 30));
  const QImage classic = RecolourPicture(ThreePixels(), TColorSB::DGreen, 50, ButtonLook::Classic);
  EXPECT_EQ(classic.pixel(2, 0), qRgb(228, 132, 142));  // 227.5 -> 228, 132.5 -> 132, 142.5 -> 142
}

TEST(RecolourPicture, NewLookRedBoundaryIsADistanceBelow180) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 127, 127));  // distance 179.6: red
  image.setPixel(1, 0, qRgb(255, 128, 128));  // distance 181.0: frame
  const QImage out = RecolourPicture(image, TColorSB::DRed, 100, ButtonLook::New);
  EXPECT_EQ(out.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(out.pixel(1, 0), qRgb(255, 128, 128));
}

TEST(RecolourPicture, RedWithoutLighteningIsUntouched) {
  const QImage in = ThreePixels();
  const QImage out = RecolourPicture(in, TColorSB::DRed, 0, ButtonLook::Classic);
  for (int x = 0; x < in.width(); ++x) EXPECT_EQ(out.pixel(x, 0), in.pixel(x, 0));
}

}  // namespace
}  // namespace brisknot::button

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/words/words.h"
#include "shell/menu/builtin_pictures.h"
#include "shell/menu/intro_screen.h"

namespace brisknot::shell {
namespace {

using words::Language;

// Where the release date (red) and the credits line (blue) stand on the intro.
constexpr QRect kTextLines(230, 240, 300, 50);

QImage TextLines(Language language) {
  words::SetCurrentLanguage(language);
  const IntroScreen intro(QStringLiteral("Brisknot"));
  words::SetCurrentLanguage(Language::English);
  return intro.Frame().copy(kTextLines);
}

// The pixels of one colour, as a black and white picture.
QImage InkOf(const QImage& image, QRgb colour) {
  QImage ink(image.size(), QImage::Format_Mono);
  ink.fill(0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink.setPixel(x, y, (image.pixel(x, y) & 0xFFFFFF) == colour ? 1 : 0);
  return ink;
}

TEST(IntroDate, TheDateAndCreditsLinesReadInTheCurrentLanguage) {
  const QImage english = TextLines(Language::English);
  for (const Language language : {Language::German, Language::Chinese, Language::Russian}) {
    const QImage shown = TextLines(language);
    EXPECT_NE(InkOf(shown, 0xFF0000), InkOf(english, 0xFF0000)) << "the date, " << words::InfoOf(language).code;
    EXPECT_NE(InkOf(shown, 0x0000FF), InkOf(english, 0x0000FF)) << "the credits, " << words::InfoOf(language).code;
    EXPECT_NE(InkOf(shown, 0xFF0000), InkOf(shown, 0x123456)) << "the date is drawn at all";
  }
}

// The logos are drawn over the credits line: in every language it stands
// clear of them, so no letter shows beside a logo's round edge.
TEST(IntroDate, TheCreditsLineStandsBetweenTheLogos) {
  const int logoWidth = BuiltInPicture("Logo").width();
  const QRect clear(QPoint(250 + logoWidth, 265), QPoint(445 - 1, 295));
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    words::SetCurrentLanguage(info.language);
    const IntroScreen intro(QStringLiteral("Brisknot"));
    words::SetCurrentLanguage(Language::English);
    const QImage& frame = intro.Frame();
    int outside = 0;
    for (int y = clear.top(); y <= clear.bottom(); ++y)
      for (int x = 230; x < 530; ++x) outside += !clear.contains(x, y) && (frame.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    EXPECT_EQ(outside, 0) << info.code;
  }
}

// Under the panel, on black, the intro says how to go on: in every language the
// whole line is drawn, within the window's width and on the black band alone.
TEST(IntroDate, TheInvitationToGoOnStandsWholeUnderThePanel) {
  constexpr QRect kBand(0, 451, 760, 49);
  QImage english;
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    words::SetCurrentLanguage(info.language);
    const IntroScreen intro(QStringLiteral("Brisknot"));
    words::SetCurrentLanguage(Language::English);
    const QImage band = intro.Frame().copy(kBand);
    const QImage ink = InkOf(band, 0xC0C0C0);
    int left = band.width(), right = -1, inked = 0;
    for (int y = 0; y < band.height(); ++y)
      for (int x = 0; x < band.width(); ++x)
        if (ink.pixelIndex(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          ++inked;
        }
    EXPECT_GT(inked, 100) << info.code;
    EXPECT_GE(left, 10) << info.code << ": the line runs off the left";
    EXPECT_LE(right, band.width() - 10) << info.code << ": the line runs off the right";
    if (info.language == Language::English) english = ink;
    else EXPECT_NE(ink, english) << info.code << " reads the English line";
  }
}

}  // namespace
}  // namespace brisknot::shell

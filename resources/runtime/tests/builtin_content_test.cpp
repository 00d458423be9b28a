// The built-in set holds every picture, sound and tune that the main window,
// the table, the menu and the buttons name, and each reads as what it is.

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>

#include "settings/words/language.h"
#include "resources/runtime/builtin_bytes.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"
#include "resources/runtime/tests/content_expectations.h"

namespace brisknot::resources {
namespace {

using testing::Expected;
using testing::ExpectResources;
using testing::Pictures;

// The logical window size for size 1, which the small background picture must match.
constexpr QSize kWindowSizeOne{760, 500};

// Every stem joined with every suffix, stems outer: {"A","B"} with {"Sm","Bg"} gives ASm, ABg,
// BSm, BBg.
QStringList WithSuffixes(const QStringList& stems, const QStringList& suffixes) {
  QStringList names;
  for (const QString& stem : stems)
    for (const QString& suffix : suffixes) names.append(stem + suffix);
  return names;
}

// Each language's picture suffix once, in the order the languages are listed, since several
// languages may share one.
QStringList PictureSuffixes() {
  QStringList suffixes;
  for (const words::LanguageInfo& language : words::AllLanguages()) {
    const QString suffix = QString::fromLatin1(language.pictureSuffix.data(), language.pictureSuffix.size());
    if (!suffixes.contains(suffix)) suffixes.append(suffix);
  }
  return suffixes;
}

// The kilobytes of the program's mapping around `address` that are in memory.
int ResidentKb(const void* address) {
  // Linux's per-mapping memory report: a header line per mapping with its address range, followed
  // by lines such as "Rss: 1234 kB".
  QFile maps("/proc/self/smaps");
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  const auto at = std::uintptr_t(address);
  bool inside = false;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    // A header line splits into at least five fields, the first being "start-end" in hex. Other
    // lines give one range part and never match.
    const QList<QByteArray> fields = line.simplified().split(' ');
    const QList<QByteArray> range = fields.value(0).split('-');
    if (range.size() == 2 && fields.size() >= 5) {
      // Reset at every header, so only the Rss line of the mapping that holds the address is
      // returned.
      inside = range[0].toULongLong(nullptr, 16) <= at && at < range[1].toULongLong(nullptr, 16);
    } else if (inside && fields.value(0) == "Rss:") {
      return fields.value(1).toInt();
    }
  }
  // -1 when the file cannot be read or no mapping holds the address; the tests assert against
  // this.
  return -1;
}

// Reading every entry copies megabytes out of the linked set. The resident size of its mapping may
// grow by less than 512 kB only if the read pages were released, and a second read must still give
// the same bytes.
TEST(BuiltInSet, ReadEntriesLeaveNoCopyInMemoryAndReadAgainTheSame) {
  const ResourceContainer& set = BuiltInSet();
  const int before = ResidentKb(BuiltInBytes().data());
  ASSERT_GE(before, 0);
  qsizetype read = 0;
  for (const QString& name : set.FileNames()) read += set.Data(name).value_or(QByteArray()).size();
  ASSERT_GT(read, 4'000'000) << "the set is megabytes large";
  EXPECT_LT(ResidentKb(BuiltInBytes().data()) - before, 512) << "its pages went back once read";
  const std::optional<QByteArray> first = set.Data("GifMenu1");
  ASSERT_TRUE(first && first->size() > 16'384);
  EXPECT_EQ(set.Data("GifMenu1"), first) << "read again from the program file";
}

// The small pictures are also checked against the small card size; the big ones only for being
// present and decodable.
TEST(BuiltInSet, HoldsDeckZeroInBothSizesAndTheSevenBacks) {
  const QStringList small = FaceNames(kBuiltInDeck, PictureSet::kSmall) +
                            BackNames(kBuiltInBackSet, PictureSet::kSmall, CardShape::kWide);
  const QStringList large = FaceNames(kBuiltInDeck, PictureSet::kBig) +
                            BackNames(kBuiltInBackSet, PictureSet::kBig, CardShape::kWide);
  ExpectResources(BuiltInSet(), Pictures(small, kSmallCardPictureSize));
  ExpectResources(BuiltInSet(), Pictures(large));
}

// Style 2 colour 0 is the built-in background, asked for both as the size-1 picture and as the
// stretched one.
TEST(BuiltInSet, HoldsTheBuiltInBackground) {
  ExpectResources(BuiltInSet(), Pictures({BackgroundPictureName(2, 0, true)}, kWindowSizeOne));
  ExpectResources(BuiltInSet(), Pictures({BackgroundPictureName(2, 0, false)}));
}

// Only the small card, knock and frame pictures get a size check; the tinted, bar and button
// pictures are checked for presence and decoding.
TEST(BuiltInSet, HoldsTheTablePictures) {
  const QStringList tints{"Black", "Red", "Navy", "Green", "Yellow", "Violet", "Aqua", "Orang"};
  ExpectResources(BuiltInSet(), Pictures(WithSuffixes({"GCard0", "GKnockY", "GKnockN"}, {"Sm"}), kSmallCardPictureSize));
  ExpectResources(BuiltInSet(),
                  Pictures(WithSuffixes({"GCard0", "GKnockY", "GKnockN"}, {"Bg"}) +
                           WithSuffixes(WithSuffixes({"GCard"}, tints), {"Sm", "Bg"}) +
                           WithSuffixes({"RamkaCG", "RamkaCB", "RamkaER"}, {"Sm", "Bg"}) +
                           WithSuffixes({"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}, {"", "B"}) +
                           QStringList{"GKolodaSmall", "GKolodaSmallB", "Hand_Right", "GTimerR", "GTimerY", "AdvBar3"}));
}

// The caption, elite, net and flag pictures exist once per distinct language suffix. The
// animations are also checked for frame size and frame count.
TEST(BuiltInSet, HoldsTheIntroMenuAndButtonPictures) {
  ExpectResources(BuiltInSet(),
                  Pictures(QStringList{"Logo", "GTitle", "PngMenu1", "PngMenu2", "GFree", "GPolkaNw", "GRadioA",
                                       "GRadioB", "GRadioR", "GRadioG", "FlagOJap", "FlagOKor"} +
                           WithSuffixes({"Cap", "Elite", "Net__", "FlagO"}, PictureSuffixes()) +
                           WithSuffixes({"R29_", "R44_", "R59_", "Q29_", "Q44_", "Q59_"}, {"L", "R", "2"}) +
                           WithSuffixes({"MP_"}, {"Play", "Pause", "Next", "Volume"})));
  ExpectResources(BuiltInSet(), {{"GifMenu1", ResourceKind::kAnimation, QSize(160, 200), 26},
                                 {"GifMenu2", ResourceKind::kAnimation, QSize(160, 200), 26},
                                 {"StarR0", ResourceKind::kAnimation, QSize(48, 48), 12},
                                 {"StarY0", ResourceKind::kAnimation, QSize(48, 48), 12},
                                 {"StarG0", ResourceKind::kAnimation, QSize(48, 48), 12}});
}

// Small fixed sizes, checked against the exact pixel size.
TEST(BuiltInSet, HoldsTheOnlineClubsSexPicturesAndServerLamps) {
  ExpectResources(BuiltInSet(), Pictures({"FaceMan16", "FaceWoman16"}, QSize(16, 16)));
  ExpectResources(BuiltInSet(), Pictures({"GTourOn", "GTourOff"}, QSize(32, 32)));
}

TEST(BuiltInSet, HoldsTheCursorsAsStripsOfSquareFrames) {
  for (const char* name : {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"}) {
    const QString cursor = QString::fromLatin1(name);
    ExpectResources(BuiltInSet(), Pictures({cursor}));
    const std::optional<QByteArray> bytes = BuiltInSet().Data(cursor);
    // A missing cursor has already failed in ExpectResources, so the strip check is skipped.
    if (!bytes) continue;
    const QImage strip = QImage::fromData(*bytes);
    EXPECT_GT(strip.height(), 0) << cursor.toStdString();
    // Frames are square and laid side by side, so the width must be a whole multiple of the
    // height. qMax avoids a zero divisor when the height is 0.
    EXPECT_EQ(strip.width() % qMax(1, strip.height()), 0) << cursor.toStdString();
  }
}

// Each sound must parse as PCM WAV with a positive duration, and the tune must carry the MIDI
// header and a track tag.
TEST(BuiltInSet, HoldsEverySoundEffectAndTheTune) {
  std::vector<Expected> expected;
  for (const char* sound : {"WOpenFo", "WWrongs", "WToMenK", "WTasoKo", "SDing00", "SDing0N", "WHodsDo",
                            "SPoziti", "SGGetKn", "SGKnock", "WNichya", "WPlMore", "WKoBadX", "WKoGutX",
                            "WKoBads", "WKoGood", "WFiBest", "WFiGood", "WFiBads", "STimerA", "STimerB"})
    expected.push_back({sound, ResourceKind::kSound});
  expected.push_back({"MidiSong", ResourceKind::kTune});
  ExpectResources(BuiltInSet(), expected);
}

}  // namespace
}  // namespace brisknot::resources

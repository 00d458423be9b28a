// Writes the art folders the resource tests pack into their containers: the
// built-in deck, backs and background, deck 20, two back sets with the narrow
// built-in backs, one library background and the cards-design background.

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"
#include "resources/runtime/tests/fixture_pictures.h"

namespace {

using namespace brisknot::resources;
using brisknot::resources::testing::FixtureColour;

// Larger pictures are smaller here than in the game, to keep the tests fast;
// only the small set's 69 x 94 is a size the loaders must keep.
constexpr QSize kLargeCard{30, 40};
constexpr QSize kBackground{76, 50};
constexpr QSize kLargeBackground{152, 100};

bool Write(const QString& folder, const QString& name, QSize size, const char* format) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(FixtureColour(name));
  return QDir().mkpath(folder) && picture.save(folder + "/" + name + "." + QString(format).toLower(), format);
}

bool WriteCards(const QString& folder, const QStringList& smallNames, const QStringList& largeNames) {
  bool written = true;
  for (const QString& name : smallNames) written = written && Write(folder, name, kSmallCardPictureSize, "PNG");
  for (const QString& name : largeNames) written = written && Write(folder, name, kLargeCard, "PNG");
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: resources_test_fixture ART_FOLDER\n", stderr);
    return 2;
  }
  const QString art = QString::fromLocal8Bit(argv[1]);
  const bool written =
      WriteCards(art + "/builtin", FaceNames(0, PictureSet::kSmall) + BackNames(0, PictureSet::kSmall, CardShape::kWide),
                 FaceNames(0, PictureSet::kScaled) + BackNames(0, PictureSet::kScaled, CardShape::kWide)) &&
      Write(art + "/builtin", BackgroundPictureName(2, 0, true), kBackground, "JPG") &&
      Write(art + "/builtin", BackgroundPictureName(2, 0, false), kLargeBackground, "JPG") &&
      WriteCards(art + "/QelCards06A", FaceNames(20, PictureSet::kSmall), FaceNames(20, PictureSet::kScaled)) &&
      WriteCards(art + "/QelCards06B", BackNames(9, PictureSet::kSmall, CardShape::kWide) + BackNames(5, PictureSet::kSmall, CardShape::kWide),
                 BackNames(9, PictureSet::kScaled, CardShape::kWide) + BackNames(5, PictureSet::kScaled, CardShape::kWide) +
                     BackNames(0, PictureSet::kScaled, CardShape::kNarrow)) &&
      Write(art + "/QelBackG03", BackgroundPictureName(5, 4, true), kBackground, "JPG") &&
      Write(art + "/QelBackG03", BackgroundPictureName(5, 4, false), kLargeBackground, "JPG") &&
      Write(art + "/QelCGraph1", "BGLilu", kLargeBackground, "JPG");
  if (!written) std::fputs("resources_test_fixture: cannot write the fixture art\n", stderr);
  return written ? 0 : 1;
}

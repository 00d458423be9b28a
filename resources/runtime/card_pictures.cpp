#include "resources/runtime/card_pictures.h"

#include <string_view>

#include "resources/runtime/deck_table.h"
#include "resources/runtime/library_search.h"

namespace brisknot::resources {
namespace {

constexpr std::array<std::string_view, 10> kBackPictures{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                         "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
constexpr std::array<std::string_view, kLastBackSet + 1> kBackSetCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
constexpr int kFixedBack = 7;

// Narrow cards are 126 x 198 where wide ones are 146 x 198.
constexpr double kNarrowToWideWidth = 126.0 / 146.0;

bool IsTenBackSet(int backSet) { return backSet >= 8 && backSet <= 11; }

// The small set draws its pictures 1:1, so they must have the card size.
QImage ForPictureSet(QImage picture, PictureSet set) {
  if (set != PictureSet::kSmall || picture.isNull() || picture.size() == kSmallCardPictureSize) return picture;
  return picture.scaled(kSmallCardPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ToNarrow(const QImage& wide) {
  if (wide.isNull()) return wide;
  const int width = qRound(wide.width() * kNarrowToWideWidth);
  return wide.scaled(width, wide.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Pictures from a library, or nothing when it is missing or damaged.
std::optional<std::vector<QImage>> FromLibrary(AddOnLibrary library, const QStringList& names,
                                               const ResourceSources& sources) {
  const std::optional<ResourceContainer> container = OpenLibrary(library, sources.libraryFolders);
  if (!container) return std::nullopt;
  return DecodePictures(*container, names);
}

// Built-in pictures are part of the program; one that is missing (a build
// fault the content tests catch) stays a null image rather than stopping play.
std::vector<QImage> FromBuiltIn(const QStringList& names, const ResourceSources& sources) {
  std::vector<QImage> pictures;
  for (const QString& name : names) pictures.push_back(DecodePicture(*sources.builtIn, name));
  return pictures;
}

}  // namespace

QStringList FaceNames(int deck, PictureSet set) {
  QStringList names;
  for (int index = 0; index < kCardCount; ++index) names.append(FaceName(deck, SuitOfIndex(index), RankOfIndex(index), set));
  return names;
}

QStringList BackNames(int backSet, PictureSet set, CardShape shape) {
  QStringList names;
  for (int back = 1; back <= BackCount(backSet); ++back) names.append(BackName(backSet, back, set, shape));
  return names;
}

int BackCount(int backSet) { return IsTenBackSet(backSet) ? 10 : 7; }

QString BackName(int backSet, int back, PictureSet set, CardShape shape) {
  const std::string_view picture = kBackPictures[back - 1];
  const std::string_view code = kBackSetCodes[backSet];
  return QString::fromLatin1(picture.data(), picture.size()) + QString::fromLatin1(code.data(), code.size()) +
         BackSuffix(set, shape);
}

LoadOutcome LoadDeck(int deck, PictureSet set, const ResourceSources& sources, CardPictures& pictures) {
  LoadOutcome outcome{IsValidDeck(deck) ? deck : kBuiltInDeck, std::nullopt};
  std::optional<std::vector<QImage>> faces;
  if (outcome.setting != kBuiltInDeck) {
    const AddOnLibrary library = DeckOf(outcome.setting).library;
    faces = FromLibrary(library, FaceNames(outcome.setting, set), sources);
    if (!faces) outcome = {kBuiltInDeck, MissingLibraryMessage(library)};
  }
  if (!faces) faces = FromBuiltIn(FaceNames(kBuiltInDeck, set), sources);
  for (int index = 0; index < kCardCount; ++index) pictures.faces[index] = ForPictureSet((*faces)[index], set);
  return outcome;
}

LoadOutcome LoadBacks(int backSet, PictureSet set, CardShape shape, const ResourceSources& sources,
                      CardPictures& pictures) {
  LoadOutcome outcome{backSet >= 0 && backSet <= kLastBackSet ? backSet : 0, std::nullopt};
  const bool narrowOutsideSmallSet = set != PictureSet::kSmall && shape == CardShape::kNarrow;
  std::optional<std::vector<QImage>> backs;
  if (outcome.setting != 0 || narrowOutsideSmallSet) {
    backs = FromLibrary(AddOnLibrary::kCards06B, BackNames(outcome.setting, set, shape), sources);
    if (!backs) outcome = {0, MissingLibraryMessage(AddOnLibrary::kCards06B)};
  }
  if (!backs) {
    backs = FromBuiltIn(BackNames(0, set, CardShape::kWide), sources);
    if (narrowOutsideSmallSet)
      for (QImage& back : *backs) back = ToNarrow(back);
  }
  pictures.backs.clear();
  for (QImage& back : *backs) pictures.backs.push_back(ForPictureSet(std::move(back), set));
  return outcome;
}

int ChooseBack(int backSet, bool fixedBack, QDate today, std::mt19937& random) {
  if (IsTenBackSet(backSet)) return std::uniform_int_distribution<int>(1, 10)(random);
  if (fixedBack) return kFixedBack;
  return today.dayOfWeek();  // Monday 1 to Sunday 7
}

}  // namespace brisknot::resources

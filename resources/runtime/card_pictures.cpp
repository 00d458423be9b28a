/*
 * Builds the resource names of a deck's faces and a back set's backs, loads those pictures from
 * the add-on library holding them or from the built-in set, and picks the back for a deal.
 * LoadDeck and LoadBacks follow one path: an out-of-range setting becomes the built-in one, the
 * library is tried, a library that cannot be opened leads to the built-in pictures plus a message,
 * and each picture is fitted to the picture set before it is stored in CardPictures. The setting
 * they return is the one actually loaded.
 */
#include "resources/runtime/card_pictures.h"

#include <string>

#include "resources/runtime/library_search.h"

namespace brisknot::resources {
namespace {

// The back number ChooseBack returns when the back is fixed.
constexpr int kFixedBack = 7;

// Narrow cards are 126 x 198 where wide ones are 146 x 198.
constexpr double kNarrowToWideWidth = 126.0 / 146.0;

// Only these sets get a random back in ChooseBack.
bool IsTenBackSet(int backSet) { return BackCount(backSet) == 10; }

// The small set draws its pictures 1:1, so they must have the card size.
QImage ForPictureSet(QImage picture, PictureSet set) {
  // Wide and narrow picture sets pass unchanged, as do null images and small pictures already 69 x
  // 94; any other small picture is stretched to that size without keeping its aspect.
  if (set != PictureSet::kSmall || picture.isNull() || picture.size() == kSmallCardPictureSize) return picture;
  return picture.scaled(kSmallCardPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ToNarrow(const QImage& wide) {
  if (wide.isNull()) return wide;
  // Only the width changes: a 146 x 198 picture becomes qRound(146 × 126 / 146) = 126 wide and
  // stays 198 high.
  const int width = qRound(wide.width() * kNarrowToWideWidth);
  return wide.scaled(width, wide.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Pictures from a library, or nothing when it is missing or damaged.
std::optional<std::vector<QImage>> FromLibrary(AddOnLibrary library, const QStringList& names,
                                               const ResourceSources& sources) {
  // A library that cannot be found or opened yields nothing, which the loaders turn into the
  // built-in fallback and its message.
  const std::optional<ResourceContainer> container = OpenLibrary(library, sources.libraryFolders);
  if (!container) return std::nullopt;
  return DecodePictures(*container, names);
}

// Built-in pictures are part of the program; one that is missing (a build
// fault the content tests catch) stays a null image rather than stopping play.
std::vector<QImage> FromBuiltIn(const QStringList& names, const ResourceSources& sources) {
  std::vector<QImage> pictures;
  // One picture per name, in name order, so the result lines up with the card or back order of the
  // names.
  for (const QString& name : names) pictures.push_back(DecodePicture(*sources.builtIn, name));
  return pictures;
}

}  // namespace

QStringList FaceNames(int deck, PictureSet set) {
  QStringList names;
  // Names go in card index order, 0 to kCardCount - 1, the same order LoadDeck stores faces in.
  for (int index = 0; index < kCardCount; ++index) {
    // Faces are always named at the wide shape's size for the set, so the chosen card shape never
    // changes which face is read.
    const std::string name = DeckFaceName(deck, int(SuitOfIndex(index)), int(RankOfIndex(index)),
                                          SizeOf(set, CardShape::kWide));
    names.append(QString::fromStdString(name));
  }
  return names;
}

QStringList BackNames(int backSet, PictureSet set, CardShape shape) {
  QStringList names;
  // Backs are numbered from 1 up to the set's count.
  for (int back = 1; back <= BackCount(backSet); ++back)
    names.append(QString::fromStdString(BackName(backSet, back, SizeOf(set, shape))));
  return names;
}

std::optional<AddOnLibrary> DeckLibrary(int deck) {
  // Deck 0 is read from the built-in set, so it has no library.
  if (deck == kBuiltInDeck) return std::nullopt;
  return DeckOf(deck).library;
}

// The built-in set has no narrow backs of its own outside the small set.
std::optional<AddOnLibrary> BacksLibrary(int backSet, PictureSet set, CardShape shape) {
  // Only the built-in set at a non-narrow size stays built-in; every other set, and the built-in
  // set's narrow backs, are read from kBackLibrary.
  if (backSet == kBuiltInBackSet && SizeOf(set, shape) != PictureSize::kNarrow) return std::nullopt;
  return kBackLibrary;
}

LoadOutcome LoadDeck(int deck, PictureSet set, const ResourceSources& sources, CardPictures& pictures) {
  // A deck outside 0 to 47 becomes the built-in deck without a message.
  LoadOutcome outcome{IsValidDeck(deck) ? deck : kBuiltInDeck, std::nullopt};
  std::optional<std::vector<QImage>> faces;
  if (const std::optional<AddOnLibrary> library = DeckLibrary(outcome.setting)) {
    faces = FromLibrary(*library, FaceNames(outcome.setting, set), sources);
    // On failure the setting is reset to deck 0 and the message names the library file that could
    // not be opened.
    if (!faces) outcome = {kBuiltInDeck, MissingLibraryMessage(*library)};
  }
  // Reached both for deck 0 and after a library failure.
  if (!faces) faces = FromBuiltIn(FaceNames(kBuiltInDeck, set), sources);
  // All kCardCount faces are overwritten in place, each fitted to the picture set.
  for (int index = 0; index < kCardCount; ++index) pictures.faces[index] = ForPictureSet((*faces)[index], set);
  return outcome;
}

LoadOutcome LoadBacks(int backSet, PictureSet set, CardShape shape, const ResourceSources& sources,
                      CardPictures& pictures) {
  // A set outside kBuiltInBackSet to kLastBackSet becomes the built-in set without a message.
  LoadOutcome outcome{backSet >= kBuiltInBackSet && backSet <= kLastBackSet ? backSet : kBuiltInBackSet,
                      std::nullopt};
  std::optional<std::vector<QImage>> backs;
  if (const std::optional<AddOnLibrary> library = BacksLibrary(outcome.setting, set, shape)) {
    backs = FromLibrary(*library, BackNames(outcome.setting, set, shape), sources);
    if (!backs) outcome = {kBuiltInBackSet, MissingLibraryMessage(*library)};
  }
  if (!backs) {
    // The built-in backs are read at the wide names and resampled when narrow ones were asked for;
    // this also covers a narrow request whose library failed.
    backs = FromBuiltIn(BackNames(kBuiltInBackSet, set, CardShape::kWide), sources);
    if (SizeOf(set, shape) == PictureSize::kNarrow)
      for (QImage& back : *backs) back = ToNarrow(back);
  }
  // Cleared first because the previous set may have had ten backs and the new one seven.
  pictures.backs.clear();
  for (QImage& back : *backs) pictures.backs.push_back(ForPictureSet(std::move(back), set));
  return outcome;
}

int ChooseBack(int backSet, bool fixedBack, QDate today, std::mt19937& random) {
  // Ten-back sets draw uniformly from 1 to 10 inclusive, whatever fixedBack says.
  if (IsTenBackSet(backSet)) return std::uniform_int_distribution<int>(1, 10)(random);
  if (fixedBack) return kFixedBack;
  // Example: a Wednesday gives back 3.
  return today.dayOfWeek();  // Monday 1 to Sunday 7
}

}  // namespace brisknot::resources

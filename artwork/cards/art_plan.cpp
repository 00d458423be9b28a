/*
 * Builds the lists of pictures the generators write, as a container, name and size for each.
 * AllPlannedPictures adds faces first (each source deck, then each rank, then each suit), then
 * backs (each set, then each back), then backgrounds (each style, then each colour). The
 * generators draw from the same helper lists, so the plan and the written files follow one set of
 * naming rules.
 */
#include "artwork/cards/art_plan.h"

#include "resources/names/back_names.h"
#include "resources/names/background_names.h"

namespace brisknot::cards_art {
namespace {

void Append(std::vector<PlannedPicture>& all, const std::vector<PlannedPicture>& more) {
  all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

std::vector<PlannedPicture> FacePictures(const std::vector<FaceJob>& jobs, int suit, int rank) {
  std::vector<PlannedPicture> pictures;
  for (const FaceJob& job : jobs) {
    // A job adds pictures only for ranks in its group. Each matching job adds a small and then a
    // wide picture; faces never get a narrow size.
    if (job.group != resources::GroupOfRank(rank)) continue;
    for (PictureSize size : {PictureSize::kSmall, PictureSize::kWide})
      pictures.push_back({std::string(job.container), resources::FaceName(suit, rank, job.code, size), size});
  }
  return pictures;
}

std::vector<PlannedPicture> BackPictures(int backSet, int back) {
  // The built-in set's small and wide backs are built in; its narrow ones and
  // every other set live in the back library.
  const std::string library(resources::LibraryStem(resources::kBackLibrary));
  // Set 0 puts its small and wide backs in the built-in container. Every other set puts all its
  // backs in the back library.
  const std::string container = backSet == resources::kBuiltInBackSet ? std::string(kBuiltIn) : library;
  return {{container, resources::BackName(backSet, back, PictureSize::kSmall), PictureSize::kSmall},
          {container, resources::BackName(backSet, back, PictureSize::kWide), PictureSize::kWide},
          {library, resources::BackName(backSet, back, PictureSize::kNarrow), PictureSize::kNarrow}};
}

std::vector<PlannedPicture> BackgroundPictures(int style, int colour) {
  const std::string container(resources::IsBuiltInBackground(style, colour)
                                  ? kBuiltIn
                                  : resources::LibraryStem(resources::kBackgroundLibrary));
  // The false/true flag picks the small or the large background name, and the large one is
  // recorded as kWide.
  return {{container, resources::BackgroundName(style, colour, false), PictureSize::kSmall},
          {container, resources::BackgroundName(style, colour, true), PictureSize::kWide}};
}

std::vector<PlannedPicture> AllPlannedPictures() {
  std::vector<PlannedPicture> all;
  for (const SourceDeck& source : SourceDecks()) {
    // The jobs are fetched once per deck and used again for every rank and suit.
    const std::vector<FaceJob> jobs = FaceJobsOf(source.key);
    for (int rank = 0; rank < resources::kRankCount; ++rank)
      for (int suit = 0; suit < resources::kSuitCount; ++suit) Append(all, FacePictures(jobs, suit, rank));
  }
  // Back sets run from 0 to kLastBackSet inclusive, and backs within a set are numbered from 1.
  for (int backSet = 0; backSet <= resources::kLastBackSet; ++backSet)
    for (int back = 1; back <= resources::BackCount(backSet); ++back) Append(all, BackPictures(backSet, back));
  // Background styles start at 1 but colours start at 0.
  for (int style = 1; style <= resources::kLastBackgroundStyle; ++style)
    for (int colour = 0; colour <= resources::kLastBackgroundColour; ++colour)
      Append(all, BackgroundPictures(style, colour));
  return all;
}

}  // namespace brisknot::cards_art

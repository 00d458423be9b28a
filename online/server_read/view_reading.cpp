#include "online/server_read/view_reading.h"

#include "online/club/games_requests.h"
#include "online/club/rating_requests.h"
#include "online/club/tournament_requests.h"

namespace brisknot::online {
namespace {

std::optional<std::vector<StandingRow>> Listed(bool ok, const club::TopTen& records, HomeShown home) {
  if (!ok) return std::nullopt;
  return RowsOfResults(records, home);
}

ViewContent ReadScoreView(club::ClubLink& link, TopTenView view, const std::optional<TableName>& own) {
  const int gid = *GidOf(view);
  const HomeShown home = NamesCountry(view) ? HomeShown::kCityAndCountry : HomeShown::kCity;
  ViewContent content;
  const club::TopTenRead top = club::ReadTopTen(link, gid);
  // A club that did not answer the list is not asked again: the window
  // says "No Connect" after one wait, not three.
  if (!top.ok) return content;
  content.top = RowsOfResults(top.entries, home);
  content.games = club::ReadGameCount(link, gid);
  if (own) {
    const club::TopTenRead results = club::ReadOwnResults(link, gid, own->nick, own->city);
    content.own = Listed(results.ok, results.entries, home);
  }
  return content;
}

}  // namespace

ViewContent ReadView(club::ClubLink& link, LocalTopTens& localClubs, TopTenView view, char tourKind,
                     const std::optional<TableName>& own) {
  ViewContent content;
  switch (view) {
    case TopTenView::kAccountRating: {
      const club::RatingTop top = club::ReadRatingTop(link);
      if (top.ok) content.top = RowsOfRatingList(top.entries);
      break;
    }
    case TopTenView::kAccountScore:
    case TopTenView::kWindowsScore:
    case TopTenView::kAndroidScore:
      return ReadScoreView(link, view, own);
    case TopTenView::kTournament: {
      const club::TourTopTenRead top = club::ReadTourTopTen(link, tourKind);
      content.top = Listed(top.ok, top.entries, HomeShown::kCity);
      break;
    }
    case TopTenView::kLocalComputer:
    case TopTenView::kLocalNetwork:
      if (const auto lines = localClubs.Lines(view)) content.top = RowsOfClubTopTen(*lines);
      break;
  }
  return content;
}

}  // namespace brisknot::online

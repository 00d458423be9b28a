#include "online/server_read/top_ten_views.h"

#include "online/club/games_requests.h"

namespace brisknot::online {

using words::MessageId;

MessageId TitleOf(TopTenView view) {
  switch (view) {
    case TopTenView::kAccountRating: return MessageId::AccountRatingTitle;
    case TopTenView::kAccountScore: return MessageId::AccountScoreTitle;
    case TopTenView::kWindowsScore: return MessageId::WindowsScoreTitle;
    case TopTenView::kAndroidScore: return MessageId::AndroidScoreTitle;
    case TopTenView::kTournament: return MessageId::OnlineTournamentTitle;
    case TopTenView::kLocalComputer: return MessageId::LocalGamesWithPcTitle;
    case TopTenView::kLocalNetwork: return MessageId::NetGamesTitle;
  }
  return MessageId::WorldTopTen;
}

std::optional<int> GidOf(TopTenView view) {
  switch (view) {
    case TopTenView::kAccountScore: return club::kGidAccountResults;
    case TopTenView::kWindowsScore: return club::kGidResults;
    case TopTenView::kAndroidScore: return club::kGidMobileResults;
    default: return std::nullopt;
  }
}

bool NamesCountry(TopTenView view) { return view == TopTenView::kAccountScore || view == TopTenView::kAndroidScore; }

}  // namespace brisknot::online

#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"

// The account service's global rating: the rating list, a rating's place and
// a member's game record.
namespace brisknot::club {

struct RatingTop {
  bool ok = false;  // a reply arrived
  std::array<TQelTop10, 10> entries;
};
RatingTop ReadRatingTop(ClubLink& link);

std::optional<long long> ReadRatingPlace(ClubLink& link, double rating);

struct GameRecordRead {
  bool ok = false;  // the record arrived and read
  TQelGame game;
};
GameRecordRead ReadGameRecord(ClubLink& link, const std::string& nick, const std::string& password);
bool SaveGameRecord(ClubLink& link, const std::string& nick, const std::string& password, const TQelGame& game);

}  // namespace brisknot::club

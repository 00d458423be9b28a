#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/club/club_link.h"
#include "online/club/games_requests.h"

// The club's chat room: the records of game id 100 on the games service.
namespace brisknot::news {

// Who writes, as the Passport says (UTF-8).
struct ChatAuthor {
  std::string nick, city, country;
  char sex = 'M';
};

// The ten newest messages, newest first; slots without one keep Nick "#".
club::TopTenRead ReadChat(club::ClubLink& link);

// The newest message's number in a read, 0 for an empty room.
long long NewestNumber(const club::TopTenRead& read);

// Posts `text` with the stamp of this moment; the number the club gave the
// message, or nothing when the newest number could not be read or the club
// refused. The club numbers the messages itself, so two players posting at
// once get two numbers.
std::optional<long long> PostChatMessage(club::ClubLink& link, const ChatAuthor& author, std::string_view text,
                                         std::string_view game_title);

}  // namespace brisknot::news

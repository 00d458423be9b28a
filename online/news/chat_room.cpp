#include "online/news/chat_room.h"

#include "online/news/chat_stamp.h"
#include "online/news/transport_text.h"

namespace brisknot::news {

club::TopTenRead ReadChat(club::ClubLink& link) { return club::ReadTopTen(link, club::kGidChat); }

long long NewestNumber(const club::TopTenRead& read) {
  return read.ok && read.entries[0].Nick != "#" ? read.entries[0].Score : 0;
}

std::optional<long long> PostChatMessage(club::ClubLink& link, const ChatAuthor& author, std::string_view text,
                                         std::string_view game_title) {
  const club::TopTenRead newest = ReadChat(link);
  if (!newest.ok) return std::nullopt;
  club::GameResult message;
  message.gid = club::kGidChat;
  message.nick = TransportForm(author.nick, kNameLimit);
  message.city = TransportForm(author.city, kCityLimit);
  message.country = author.country;
  message.score = NewestNumber(newest) + 1;
  message.r7 = std::string(1, author.sex);
  message.r9 = ChatStampNow(TransportForm(game_title));
  message.r10 = TransportForm(text, kTextLimit);
  return club::WriteResult(link, message);
}

}  // namespace brisknot::news

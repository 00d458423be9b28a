#pragma once

#include <QImage>

#include <string>

#include "online/club/games_requests.h"
#include "resources/runtime/resource_container.h"

// The chat window's message list: ten bands of 50 pixels, each a maroon
// upper half with where and when a message was written and a navy lower
// half with its text.
namespace brisknot::chat {

inline constexpr QSize kChatListSize{700, 500};

struct ChatListView {
  bool newest_at_bottom = false;  // "Last message at the bottom"
  long long last_seen = 0;        // later messages are marked new
  std::string own_nick;           // the player's messages, in transport form, are marked as theirs
};

// The built-in pictures a message shows: the sender's sex and the mark of a
// message not seen yet.
struct ChatListArt {
  QImage man;    // "FaceMan16"
  QImage woman;  // "FaceWoman16"
  QImage fresh;  // "GNew"
};
ChatListArt LoadChatListArt(const resources::ResourceContainer& builtIn);

// The bands with the messages of `read`; "No Connect" over empty bands when
// the room could not be read.
QImage ChatListPicture(const club::TopTenRead& read, const ChatListView& view, const ChatListArt& art);

// What the decorated look paints below the list, from the window's row 500
// down: black to lilac over 190 rows, then back to black over 110.
QImage DecoratedGlow(int width);
inline constexpr int kDecoratedGlowTop = 500;

// The band (1 to 10, from the top) that shows the i-th newest message.
int BandOfMessage(int newest_first_index, bool newest_at_bottom);

}  // namespace brisknot::chat

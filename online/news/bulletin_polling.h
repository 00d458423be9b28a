#pragma once

#include <cstdint>

#include "online/news/club_bulletins.h"

namespace brisknot::news {

// Where the main window stands at a tick of its 10-second timer.
struct PollingScene {
  bool menu_active = false;
  bool table_active = false;  // a match is on the table
  bool chat_window_open = false;
};

// What a tick did, for the main window to show.
struct PollingOutcome {
  bool news_checked = false;
  bool chat_checked = false;
  bool open_chat = false;  // a new message during a match, with auto-open on
};

// The news is checked every third tick while the menu shows (first at the
// fourth), the chat every ninetieth (first at the 91st); a flagged item is
// not checked again until the player has opened it. Both counters are bytes
// that wrap.
class BulletinPolling {
 public:
  PollingOutcome Tick(ClubBulletins& bulletins, const PollingScene& scene);

 private:
  std::uint8_t news_ticks_ = 0;
  std::uint8_t chat_ticks_ = 0;
};

}  // namespace brisknot::news

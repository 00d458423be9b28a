#include "table/main_window/club_session.h"

namespace brisknot::main_window {

ClubSession::ClubSession(const std::filesystem::path& family_folder, platform::AnimatedCursor* wait_cursor)
    : runner_(wait_cursor), link_(club::ChooseClubAddresses(family_folder), &runner_),
      account_(link_, family_folder) {}

void ClubSession::Start() {
  if (started_) return;
  started_ = true;
  link_.FetchRemoteConfig();
  account_.LogInFromUserFile();
}

}  // namespace brisknot::main_window

/*
 * Builds the club link and account over one window runner, shows account changes on the menu lamp,
 * and starts both once.
 */
#include "shell/session/club_session.h"

namespace brisknot::shell {

ClubSession::ClubSession(club::ClubAddresses addresses, const std::filesystem::path& family_folder,
                         platform::AnimatedCursor* wait_cursor, QWidget* menu)
    : runner_(wait_cursor), link_(std::move(addresses), &runner_),
      account_(link_, family_folder), lamp_(new AccountLamp(menu)) {
  account_.OnStateChanged([this](account::AccountState state) { lamp_->Show(state); });
}

void ClubSession::Start() {
  // Set before the calls, so a Start reached again during the first one's calls returns at once.
  if (starting_) return;
  starting_ = true;
  link_.FetchRemoteConfig();
  account_.LogInFromUserFile();
  started_ = true;
}

}  // namespace brisknot::shell

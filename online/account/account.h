#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/account/account_state.h"
#include "online/club/account_requests.h"
#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/club/transfer_result.h"

// The player's club account for the whole run: its state, the current user,
// the member count and the saved log-in. Windows show it and call these
// operations; nothing here draws.
namespace brisknot::account {

// A registration date as the club stores it: dd.MM.yyyy, whatever the locale.
std::string RegistrationDate(std::chrono::system_clock::time_point when);
inline constexpr const char* kNoRegistrationDate = "00.00.0000";

class Account {
 public:
  Account(club::ClubLink& link, std::filesystem::path family_folder);

  AccountState state() const { return state_; }
  bool logged_in() const { return state_ != AccountState::kLoggedOut; }
  club::TQelUser& user() { return user_; }
  const club::TQelUser& user() const { return user_; }
  std::optional<long long> member_count() const { return member_count_; }
  bool user_file_present() const { return user_file_present_; }

  // Adds a listener called with the new state whenever it changes (the
  // lamps follow it).
  void OnStateChanged(std::function<void(AccountState)> listener) { listeners_.push_back(std::move(listener)); }

  // At start: logs in with the saved log-in, silently; never restores kRated.
  bool LogInFromUserFile();
  // Creates the account of the user's fields (nick, password, city,
  // countries, sex, e-mail) registered today, and logs in on success.
  club::Created Create(bool play_rated);
  // The state stays kLoggedOut and the member count becomes unknown when
  // the club refuses.
  bool LogIn(const std::string& nick, const std::string& password);
  void LogOut();
  // kLoggedIn <-> kRated; nothing while logged out.
  void SetPlayingRated(bool rated);

  bool SaveUserFile();
  bool DeleteUserFile();

  std::optional<long long> RefreshMemberCount();
  bool RefreshBalance();
  // The transfer of `amount` Qels to `to`, after the balance is read afresh.
  club::TransferResult Transfer(const std::string& to, long long amount);
  // "$" and "~" become spaces; on success the profile is read back into Info.
  bool SaveProfile(const club::TInfo14& info);
  bool RefreshProfile();

 private:
  void SetState(AccountState state);
  void TakeUser(const club::TQelUser& read);

  club::ClubLink& link_;
  std::filesystem::path family_folder_;
  AccountState state_ = AccountState::kLoggedOut;
  club::TQelUser user_;
  std::optional<long long> member_count_;
  bool user_file_present_ = false;
  std::vector<std::function<void(AccountState)>> listeners_;
};

}  // namespace brisknot::account

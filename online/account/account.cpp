#include "online/account/account.h"

#include <algorithm>
#include <ctime>

#include "online/account/user_file.h"

namespace brisknot::account {

std::string RegistrationDate(std::chrono::system_clock::time_point when) {
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&time, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

Account::Account(club::ClubLink& link, std::filesystem::path family_folder)
    : link_(link), family_folder_(std::move(family_folder)) {
  user_file_present_ = ReadUserFile(family_folder_).has_value();
}

void Account::SetState(AccountState state) {
  if (state == state_) return;
  state_ = state;
  for (const auto& listener : listeners_) listener(state_);
}

// The club's record of the user, keeping what only this side knows.
void Account::TakeUser(const club::TQelUser& read) {
  club::TInfo14 info = user_.Info;
  user_ = read;
  user_.Info = info;
  user_.PwC = EncipherPassword(user_.Pw);
}

bool Account::LogInFromUserFile() {
  SetState(AccountState::kLoggedOut);
  const auto saved = ReadUserFile(family_folder_);
  user_file_present_ = saved.has_value();
  if (!saved) return false;
  const club::AccountRead read = club::ReadAccount(link_, saved->nick, SavedPassword(saved->enciphered_password));
  TakeUser(read.user);
  if (read.ok) SetState(AccountState::kLoggedIn);
  return read.ok;
}

club::Created Account::Create(bool play_rated) {
  user_.DateR = RegistrationDate(std::chrono::system_clock::now());
  user_.R01 = user_.R02 = user_.R03 = "xxx";
  user_.R04 = user_.R05 = user_.R06 = 0;
  const club::Created created = club::CreateAccount(link_, user_);
  if (created != club::Created::kCreated) {
    user_.DateR = kNoRegistrationDate;
    SetState(AccountState::kLoggedOut);
    return created;
  }
  SetState(play_rated ? AccountState::kRated : AccountState::kLoggedIn);
  RefreshMemberCount();
  const club::AccountRead read = club::ReadAccount(link_, user_.Nick, user_.Pw);
  if (read.ok) TakeUser(read.user);
  RefreshProfile();
  return created;
}

bool Account::LogIn(const std::string& nick, const std::string& password) {
  const club::AccountRead read = club::ReadAccount(link_, nick, password);
  user_.PwC = EncipherPassword(password);
  if (!read.ok) {
    member_count_.reset();
    SetState(AccountState::kLoggedOut);
    return false;
  }
  TakeUser(read.user);
  SetState(AccountState::kLoggedIn);
  RefreshMemberCount();
  RefreshProfile();
  return true;
}

void Account::LogOut() {
  user_.R04 = user_.R05 = user_.R06 = 0;
  SetState(AccountState::kLoggedOut);
}

void Account::SetPlayingRated(bool rated) {
  if (!logged_in()) return;
  SetState(rated ? AccountState::kRated : AccountState::kLoggedIn);
}

bool Account::SaveUserFile() {
  if (WriteUserFile(family_folder_, {user_.Nick, user_.PwC})) user_file_present_ = true;
  return user_file_present_;
}

bool Account::DeleteUserFile() {
  user_file_present_ = !account::DeleteUserFile(family_folder_);
  return !user_file_present_;
}

std::optional<long long> Account::RefreshMemberCount() {
  member_count_ = club::ReadMemberCount(link_);
  return member_count_;
}

bool Account::RefreshBalance() {
  const auto balance = club::ReadBalance(link_, user_.Nick, user_.Pw);
  if (balance) user_.R04 = static_cast<std::int32_t>(*balance);
  return balance.has_value();
}

club::TransferResult Account::Transfer(const std::string& to, long long amount) {
  if (user_.R04 < amount) return club::TransferResult::kNotEnough;
  if (amount <= 0) return club::TransferResult::kEmpty;
  if (!RefreshBalance()) return club::TransferResult::kNoConnect;
  if (user_.R04 < amount) return club::TransferResult::kNotEnough;
  const club::TransferResult moved = club::TransferQels(link_, user_.Nick, user_.Pw, to, amount);
  RefreshBalance();
  return moved;
}

bool Account::SaveProfile(const club::TInfo14& info) {
  club::TInfo14 cleaned = info;
  for (std::string* text : {&cleaned.Name1, &cleaned.Name2, &cleaned.About, &cleaned.Telephone, &cleaned.EMailO,
                            &cleaned.Skype, &cleaned.WebSite, &cleaned.OK, &cleaned.VK, &cleaned.Telegram,
                            &cleaned.FaceBook, &cleaned.Twitter, &cleaned.Instagramm, &cleaned.YouTube}) {
    std::replace_if(text->begin(), text->end(), [](char c) { return c == '$' || c == '~'; }, ' ');
  }
  if (!club::SaveProfile(link_, user_.Nick, user_.Pw, cleaned)) return false;
  RefreshProfile();
  return true;
}

bool Account::RefreshProfile() {
  const auto info = club::ReadProfile(link_, user_.Nick);
  if (info) user_.Info = *info;
  return info.has_value();
}

}  // namespace brisknot::account

/*
 * Stands in for the club server and the local user file in account window tests, keeping every
 * account in a map keyed by nick. Tests fill `club`, set `current` to the signed-in member and
 * clear `online` to make every network call fail, while `requests` counts the calls that would
 * reach the server. Most calls act on `current.nick`, so it must be set before Create, LogIn,
 * Transfer or SaveProfile. Results land in `club`, and also in `current` after LogIn or
 * RefreshBalance.
 */
#pragma once

#include <map>

#include "online/account_window/account_desk.h"

namespace brisknot::online::testing {

// A club in memory: members with passwords, balances, profiles and game
// records; the rating list is the members in their order.
class FakeDesk : public AccountDesk {
 public:
  struct Account {
    QString password;
    Member member;
    Profile profile;
    GameStanding standing;
  };
  // Keyed by nick, so ReadRatingTop lists members in the map's nick order, not the order in which
  // they were added.
  std::map<QString, Account> club;
  account::AccountState accountState = account::AccountState::kLoggedOut;
  Member current;
  bool fileExists = false;
  bool online = true;
  // Incremented by every call that stands for a server request, failed ones included; the state,
  // user file, LogOut and photo calls leave it unchanged.
  int requests = 0;

  account::AccountState state() const override { return accountState; }
  void SetState(account::AccountState state) override { accountState = state; }
  Member& user() override { return current; }
  bool userFileExists() const override { return fileExists; }
  void SaveUserFile() override { fileExists = true; }
  void DeleteUserFile() override { fileExists = false; }

  Creation Create() override {
    ++requests;
    if (!online) return Creation::kFailed;
    if (club.count(current.nick)) return Creation::kNickTaken;
    // The new account gets a default profile and standing, and its member is a copy of current,
    // balance included.
    club[current.nick] = {current.password, current, {}};
    return Creation::kCreated;
  }
  bool LogIn() override {
    ++requests;
    const auto found = club.find(current.nick);
    // Being offline, an unknown nick and a wrong password all give the same false and leave the
    // state unchanged.
    if (!online || found == club.end() || found->second.password != current.password) return false;
    // On success current is replaced by the stored member, so fields a test set only on current
    // are lost.
    current = found->second.member;
    accountState = account::AccountState::kLoggedIn;
    return true;
  }
  void LogOut() override {
    accountState = account::AccountState::kLoggedOut;
    // The nick and password stay, so a later LogIn finds the same account again.
    current.balance = 0;
  }
  std::optional<long long> MemberCount() override {
    ++requests;
    if (!online) return std::nullopt;
    return club.size();
  }
  bool RefreshBalance() override {
    ++requests;
    if (!online || !club.count(current.nick)) return false;
    current.balance = club[current.nick].member.balance;
    return true;
  }
  club::TransferResult Transfer(const QString& to, long long amount) override {
    ++requests;
    if (!online) return club::TransferResult::kNoConnect;
    // Checks run in this order: connection, then recipient, then balance. The balance compared is
    // the stored one, not current's, and current is not updated here. A transfer to oneself passes
    // and leaves the balance as it was (10 − 4 + 4).
    if (!club.count(to)) return club::TransferResult::kRefused;
    Member& from = club[current.nick].member;
    if (from.balance < amount) return club::TransferResult::kNotEnough;
    from.balance -= amount;
    club[to].member.balance += amount;
    return club::TransferResult::kDone;
  }
  std::optional<Profile> ReadProfile(const QString& nick) override {
    ++requests;
    if (!online || !club.count(nick)) return std::nullopt;
    return club[nick].profile;
  }
  bool SaveProfile(const Profile& profile) override {
    ++requests;
    if (!online) return false;
    club[current.nick].profile = profile;
    return true;
  }
  std::optional<QImage> LoadPhoto(const QString&) override { return std::nullopt; }
  bool UploadPhoto(const QString&) override { return online; }
  std::optional<std::vector<RatedPlayer>> ReadRatingTop() override {
    ++requests;
    if (!online) return std::nullopt;
    std::vector<RatedPlayer> players;
    for (const auto& [nick, account] : club) {
      players.push_back({nick, account.member.city, account.member.country2, account.member.sex,
                         account.standing.rating});
    }
    return players;
  }
  std::optional<GameStanding> ReadGameStanding() override {
    ++requests;
    if (!online || accountState == account::AccountState::kLoggedOut || !club.count(current.nick)) return std::nullopt;
    return club[current.nick].standing;
  }
  QString PaymentPage() const override { return "http://127.0.0.1:8080/pay100"; }
};

}  // namespace brisknot::online::testing

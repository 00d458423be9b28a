#pragma once

#include "online/account/account.h"
#include "online/account_window/account_desk.h"

namespace brisknot::online {

// The account windows' desk over the program's account and its club link.
// The windows edit a copy of the current user in Unicode; it is handed to
// the account before each request and taken back after it.
class ClubAccountDesk : public AccountDesk {
 public:
  ClubAccountDesk(account::Account& account, club::ClubLink& link);

  account::AccountState state() const override;
  void SetState(account::AccountState state) override;
  Member& user() override;

  bool userFileExists() const override { return account_.user_file_present(); }
  void SaveUserFile() override;
  void DeleteUserFile() override;

  Creation Create() override;
  bool LogIn() override;
  void LogOut() override;

  std::optional<long long> MemberCount() override;
  bool RefreshBalance() override;
  club::TransferResult Transfer(const QString& to, long long amount) override;

  std::optional<Profile> ReadProfile(const QString& nick) override;
  bool SaveProfile(const Profile& profile) override;
  std::optional<QImage> LoadPhoto(const QString& nick) override;
  bool UploadPhoto(const QString& jpegFile) override;

  std::optional<std::vector<RatedPlayer>> ReadRatingTop() override;
  std::optional<GameStanding> ReadGameStanding() override;
  QString PaymentPage() const override;

 private:
  void Hand();
  void Take();

  account::Account& account_;
  club::ClubLink& link_;
  Member member_;
};

}  // namespace brisknot::online

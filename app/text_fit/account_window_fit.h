#pragma once

#include "online/account_window/account_window.h"
#include "online/profile_editor/profile_editor.h"

namespace brisknot::text_fit {

// A logged-in member with a full profile and Qels, kept in memory: the
// account windows show every control without a club to ask.
class FitAccountDesk : public online::AccountDesk {
 public:
  FitAccountDesk();

  account::AccountState state() const override { return account::AccountState::kLoggedIn; }
  void SetState(account::AccountState) override {}
  online::Member& user() override { return member_; }
  bool userFileExists() const override { return true; }
  void SaveUserFile() override {}
  void DeleteUserFile() override {}
  online::Creation Create() override { return online::Creation::kFailed; }
  bool LogIn() override { return false; }
  void LogOut() override {}
  std::optional<long long> MemberCount() override { return 1234; }
  bool RefreshBalance() override { return true; }
  club::TransferResult Transfer(const QString&, long long) override { return club::TransferResult::kNoConnect; }
  std::optional<online::Profile> ReadProfile(const QString&) override { return profile_; }
  bool SaveProfile(const online::Profile&) override { return true; }
  std::optional<QImage> LoadPhoto(const QString&) override { return std::nullopt; }
  bool UploadPhoto(const QString&) override { return false; }
  std::optional<std::vector<online::RatedPlayer>> ReadRatingTop() override { return ratingList_; }
  std::optional<online::GameStanding> ReadGameStanding() override {
    return online::GameStanding{123456, 99999, 6172, 19, -9999, -99.95, 123456};
  }
  QString PaymentPage() const override { return "http://127.0.0.1:8080/pay100"; }

 private:
  online::Member member_;
  online::Profile profile_;
  std::vector<online::RatedPlayer> ratingList_;
};

struct FitAccount {
  explicit FitAccount(const ui::DesignHost& design);
  FitAccountDesk desk;
  online::AccountWindowHost host;
};

// The account window and the profile editor as the text check opens them:
// built from the design host alone, like the other designed dialogs.
class AccountWindowForFit : private FitAccount, public online::TFAcc1 {
 public:
  explicit AccountWindowForFit(const ui::DesignHost& design) : FitAccount(design), TFAcc1(host) {}
};

class ProfileEditorForFit : private FitAccount, public online::TFAcc2 {
 public:
  explicit ProfileEditorForFit(const ui::DesignHost& design)
      : FitAccount(design), TFAcc2(host, [](QWidget*) { return QString(); }) {}
};

}  // namespace brisknot::text_fit

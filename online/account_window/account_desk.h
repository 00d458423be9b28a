#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "online/account/account_state.h"
#include "online/club/transfer_result.h"

namespace brisknot::online {

// The current user as the account windows show and edit it.
struct Member {
  QString nick, password, city, email;
  QString country1 = "Russia", country2 = "1-001";
  char sex = 'M';
  QString dateR = "00.00.0000";
  long long balance = 0;
};

// A profile's fourteen texts, in the order the windows list them.
enum class ProfileField {
  kName1, kName2, kAbout, kTelephone, kEMail, kWebSite, kSkype,
  kOK, kVK, kTelegram, kFaceBook, kTwitter, kInstagram, kYouTube,
};
inline constexpr int kProfileFieldCount = 14;
using Profile = std::array<QString, kProfileFieldCount>;

// A player of the club's rating list; the country is its code, "1-035".
struct RatedPlayer {
  QString nick, city, country;
  char sex = 'M';
  double rating = 0;
};
// The club's president: the first of the rating list.
using President = RatedPlayer;

// The own game record for the global rating, with its place in the list.
struct GameStanding {
  long long kon = 0, best = 0, sessions = 0, konL = 0, score = 0;
  double rating = 0;
  std::optional<long long> place;
};

enum class Creation { kCreated = 0, kNickTaken = 1, kFailed = 2 };

// What the account windows ask of the club and of the program's account: the
// state, the current user and the saved log-in, and the requests behind
// every button. Each request blocks until its answer (a few seconds at most).
class AccountDesk {
 public:
  virtual ~AccountDesk() = default;

  virtual account::AccountState state() const = 0;
  virtual void SetState(account::AccountState state) = 0;
  virtual Member& user() = 0;

  virtual bool userFileExists() const = 0;
  virtual void SaveUserFile() = 0;
  virtual void DeleteUserFile() = 0;

  // On success the club's account becomes the current user.
  virtual Creation Create() = 0;
  virtual bool LogIn() = 0;
  virtual void LogOut() = 0;

  virtual std::optional<long long> MemberCount() = 0;
  // Reads the balance into the user.
  virtual bool RefreshBalance() = 0;
  virtual club::TransferResult Transfer(const QString& to, long long amount) = 0;

  virtual std::optional<Profile> ReadProfile(const QString& nick) = 0;
  virtual bool SaveProfile(const Profile& profile) = 0;
  virtual std::optional<QImage> LoadPhoto(const QString& nick) = 0;
  virtual bool UploadPhoto(const QString& jpegFile) = 0;

  // The club's rating list, best first.
  virtual std::optional<std::vector<RatedPlayer>> ReadRatingTop() = 0;
  // The own game record and its place; nothing while logged out or when
  // the record did not arrive.
  virtual std::optional<GameStanding> ReadGameStanding() = 0;
  // The address of the payment page, with its amount.
  virtual QString PaymentPage() const = 0;
};

}  // namespace brisknot::online

#include "online/account_window/club_account_desk.h"

#include "online/account/user_file.h"
#include "online/club/club_pages.h"
#include "online/club/photo_upload.h"
#include "online/club/rating_requests.h"
#include "platform/codepage.h"

namespace brisknot::online {
namespace {

using account::AccountState;

QString FromClub(const std::string& cp1251) { return QString::fromStdString(platform::Cp1251ToUtf8(cp1251)); }

// The fields only take characters of the code page; anything else is lost.
std::string ToClub(const QString& text) { return platform::Utf8ToCp1251(text.toStdString()).value_or(""); }

// The profile's texts in the order of ProfileField.
constexpr std::string club::TInfo14::*kInfoFields[kProfileFieldCount] = {
    &club::TInfo14::Name1,    &club::TInfo14::Name2,    &club::TInfo14::About,   &club::TInfo14::Telephone,
    &club::TInfo14::EMailO,   &club::TInfo14::WebSite,  &club::TInfo14::Skype,   &club::TInfo14::OK,
    &club::TInfo14::VK,       &club::TInfo14::Telegram, &club::TInfo14::FaceBook, &club::TInfo14::Twitter,
    &club::TInfo14::Instagramm, &club::TInfo14::YouTube};

Profile FromInfo(const club::TInfo14& info) {
  Profile profile;
  for (int field = 0; field < kProfileFieldCount; ++field) profile[field] = FromClub(info.*kInfoFields[field]);
  return profile;
}

club::TInfo14 ToInfo(const Profile& profile) {
  club::TInfo14 info;
  for (int field = 0; field < kProfileFieldCount; ++field) info.*kInfoFields[field] = ToClub(profile[field]);
  return info;
}

// The member's texts as the windows show them and the account's fields that keep them.
struct MemberText {
  QString Member::*shown;
  std::string club::TQelUser::*kept;
};
constexpr MemberText kMemberTexts[] = {
    {&Member::nick, &club::TQelUser::Nick},         {&Member::password, &club::TQelUser::Pw},
    {&Member::city, &club::TQelUser::City},         {&Member::email, &club::TQelUser::EMail},
    {&Member::country1, &club::TQelUser::Country1}, {&Member::country2, &club::TQelUser::Country2},
    {&Member::dateR, &club::TQelUser::DateR}};

}  // namespace

ClubAccountDesk::ClubAccountDesk(account::Account& account, club::ClubLink& link) : account_(account), link_(link) {
  Take();
}

AccountState ClubAccountDesk::state() const { return account_.state(); }

void ClubAccountDesk::SetState(AccountState state) {
  if (state == AccountState::kLoggedOut) {
    if (account_.logged_in()) LogOut();
    return;
  }
  account_.SetPlayingRated(state == AccountState::kRated);
}

Member& ClubAccountDesk::user() { return member_; }

void ClubAccountDesk::SaveUserFile() {
  Hand();
  account_.SaveUserFile();
}

void ClubAccountDesk::DeleteUserFile() { account_.DeleteUserFile(); }

Creation ClubAccountDesk::Create() {
  Hand();
  const club::Created created = account_.Create(false);
  Take();
  return Creation(int(created));
}

bool ClubAccountDesk::LogIn() {
  const bool in = account_.LogIn(ToClub(member_.nick), ToClub(member_.password));
  if (in) Take();
  return in;
}

void ClubAccountDesk::LogOut() {
  account_.LogOut();
  Take();
}

std::optional<long long> ClubAccountDesk::MemberCount() { return account_.RefreshMemberCount(); }

bool ClubAccountDesk::RefreshBalance() {
  const bool read = account_.RefreshBalance();
  member_.balance = account_.user().R04;
  return read;
}

club::TransferResult ClubAccountDesk::Transfer(const QString& to, long long amount) {
  const club::TransferResult result = account_.Transfer(ToClub(to), amount);
  member_.balance = account_.user().R04;
  return result;
}

std::optional<Profile> ClubAccountDesk::ReadProfile(const QString& nick) {
  const std::optional<club::TInfo14> info = club::ReadProfile(link_, ToClub(nick));
  if (!info) return std::nullopt;
  return FromInfo(*info);
}

bool ClubAccountDesk::SaveProfile(const Profile& profile) { return account_.SaveProfile(ToInfo(profile)); }

std::optional<QImage> ClubAccountDesk::LoadPhoto(const QString& nick) {
  const std::optional<std::string> jpeg = club::LoadPhoto(link_, ToClub(nick));
  if (!jpeg) return std::nullopt;
  QImage photo = QImage::fromData(reinterpret_cast<const uchar*>(jpeg->data()), int(jpeg->size()), "JPG");
  if (photo.isNull()) return std::nullopt;
  return photo;
}

bool ClubAccountDesk::UploadPhoto(const QString& jpegFile) {
  return club::UploadPhoto(link_, jpegFile.toStdString(), account_.user().Nick, account_.user().Pw);
}

std::optional<std::vector<RatedPlayer>> ClubAccountDesk::ReadRatingTop() {
  const club::RatingTop top = club::ReadRatingTop(link_);
  if (!top.ok) return std::nullopt;
  std::vector<RatedPlayer> players;
  for (const club::TQelTop10& entry : top.entries) {
    if (entry.Nick.empty()) continue;
    players.push_back({FromClub(entry.Nick), FromClub(entry.City), FromClub(entry.Country), entry.Sex, entry.Rating});
  }
  return players;
}

std::optional<GameStanding> ClubAccountDesk::ReadGameStanding() {
  if (!account_.logged_in()) return std::nullopt;
  const club::GameRecordRead read = club::ReadGameRecord(link_, account_.user().Nick, account_.user().Pw);
  if (!read.ok) return std::nullopt;
  const club::TQelGame& game = read.game;
  return GameStanding{game.Kon, game.Best, game.Sessions, game.KonL, game.Score, game.Rating,
                      club::ReadRatingPlace(link_, game.Rating)};
}

QString ClubAccountDesk::PaymentPage() const { return QString::fromStdString(link_.addresses().payment) + "100"; }

void ClubAccountDesk::Hand() {
  club::TQelUser& user = account_.user();
  for (const auto& [shown, kept] : kMemberTexts) user.*kept = ToClub(member_.*shown);
  user.Sex = member_.sex;
  user.PwC = account::EncipherPassword(user.Pw);
}

void ClubAccountDesk::Take() {
  const club::TQelUser& user = account_.user();
  for (const auto& [shown, kept] : kMemberTexts) member_.*shown = FromClub(user.*kept);
  member_.sex = user.Sex == 'W' ? 'W' : 'M';
  member_.balance = user.R04;
}

}  // namespace brisknot::online

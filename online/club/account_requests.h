#pragma once

#include <optional>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/club/transfer_result.h"

// The account service: accounts, balances of Qels and profiles. Texts are
// Windows-1251 bytes.
namespace brisknot::club {

enum class Created { kCreated = 0, kNickTaken = 1, kFailed = 2 };
// From the user's Nick, Pw, City, Country1, Country2, Sex, EMail, DateR and
// R01..R06.
Created CreateAccount(ClubLink& link, const TQelUser& user);

struct AccountRead {
  bool ok = false;  // the club knows the nick with this password
  TQelUser user;    // the pre-set values and, on success, the account's
};
AccountRead ReadAccount(ClubLink& link, const std::string& nick, const std::string& password);

// Nothing when the reply held no number.
std::optional<long long> ReadMemberCount(ClubLink& link);

std::optional<long long> ReadBalance(ClubLink& link, const std::string& nick, const std::string& password);
// Adds `amount` (negative: spends) to the own balance.
bool ChangeBalance(ClubLink& link, const std::string& nick, const std::string& password, long long amount);

// Moves `amount` Qels to `to` in one request: kRefused for a wrong password
// or an unknown receiver, kNotEnough when the balance is short.
TransferResult TransferQels(ClubLink& link, const std::string& nick, const std::string& password,
                            const std::string& to, long long amount);

// Nothing when the club refused or did not answer.
std::optional<TInfo14> ReadProfile(ClubLink& link, const std::string& nick);
bool SaveProfile(ClubLink& link, const std::string& nick, const std::string& password, const TInfo14& info);

}  // namespace brisknot::club

#pragma once

// Where the player's club account stands. The account keeps it; the menu's
// lamp, the account window and the general score show it.
namespace brisknot::account {

enum class AccountState {
  kLoggedOut = 1,
  kLoggedIn = 2,
  kRated = 3,  // logged in and playing for the global rating
};

// The lamp that shows the state wherever it is shown: red, yellow, green.
constexpr const char* AccountLampPicture(AccountState state) {
  switch (state) {
    case AccountState::kLoggedIn:
      return "LampY24";
    case AccountState::kRated:
      return "LampG24";
    case AccountState::kLoggedOut:
      break;
  }
  return "LampR24";
}

}  // namespace brisknot::account

#pragma once

// What the welcome dialog checks and what it hands to the match start and the
// club file, without any widgets.

#include <optional>
#include <string>
#include <string_view>

#include "settings/words/message_id.h"

namespace brisknot::net {

// The current player's record in the club file's fixed widths, Windows-1251.
struct CurrentPlayer {
  std::string name;             // 20 characters, padded with blanks
  std::string password;         // 5 characters, padded with blanks
  std::string encodedPassword;  // 15 digits
  std::string matchCountField;  // 3 characters: "  0" for a new player
  std::string cycleScoreField;  // 6 characters: "     0" for a new player
};

inline constexpr int kNameLength = 20;
inline constexpr int kPasswordLength = 5;
// A network game's name plate holds a shorter name.
inline constexpr int kNetworkNameLength = 9;

// The name a new player starts from: the proposal without outer blanks when it
// fits the name box (`longest` characters), otherwise the placeholder name.
std::string ProposedName(std::string_view proposal, std::string_view placeholder,
                         std::size_t longest = kNameLength);

// Why a new player's entries are refused, in the order they are checked;
// nothing when they are accepted. Texts are UTF-8 as typed.
std::optional<words::MessageId> NewPlayerRefusal(std::string_view name, std::string_view password,
                                                 std::string_view passwordAgain);

// The record of an accepted new player.
CurrentPlayer NewPlayerRecord(std::string_view name, std::string_view password);

// The member's name as the name box shows it (UTF-8, trailing blanks removed).
std::string MemberName(std::string_view memberLine);

// The member's record when the typed password is the stored one (both padded
// to five characters); nothing when it is not, or the line is damaged.
std::optional<CurrentPlayer> MemberRecordFor(std::string_view memberLine, std::string_view typedPassword);

}  // namespace brisknot::net

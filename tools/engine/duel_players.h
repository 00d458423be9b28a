#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "duel_seat.h"

namespace brisknot::tools {

// "A,B" of the duel's --players: each a level (beginner, standard, expert)
// or "cmd:" and a command line, which may itself hold commas. Nothing when
// the text does not name two players.
std::optional<std::array<std::string, 2>> SplitPlayers(std::string_view text);

// The player a name stands for; nothing for an unknown name.
std::unique_ptr<DuelSeat> MakeDuelSeat(std::string_view name, std::chrono::milliseconds time_limit);

}  // namespace brisknot::tools

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "decision_maker.h"

namespace brisknot::engine {

// How well the computer plays. Standard is the computer opponent as it has
// always played; rated matches and everything a club counts use it.
enum class PlayerLevel : std::uint8_t { Beginner = 0, Standard = 1, Expert = 2 };
inline constexpr PlayerLevel kAllLevels[] = {PlayerLevel::Beginner, PlayerLevel::Standard, PlayerLevel::Expert};

// "beginner", "standard", "expert": the names in files and on command lines.
std::string_view LevelName(PlayerLevel level);
std::optional<PlayerLevel> LevelFromName(std::string_view name);

// A player of the level. Every level decides on the sight alone, the same
// way every time, so the same deals give the same match.
std::shared_ptr<DecisionMaker> MakeComputerPlayer(PlayerLevel level);

}  // namespace brisknot::engine

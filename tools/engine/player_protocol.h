#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/decision_maker.h"

namespace brisknot::tools {

// The line protocol of outside players (PLAYER_PROTOCOL.md): what a program
// is told when it is to move, and how its answer is read.
inline constexpr std::string_view kGreeting = "brisknot 1";
inline constexpr std::string_view kReady = "ready";
inline constexpr std::string_view kQuit = "quit";
// Answers longer than this are not read to their end.
inline constexpr std::size_t kLongestAnswer = 200;

// "take ..." or "discard ...": one line without its line end.
std::string RequestLine(const engine::SeatSight& sight);

// The move an answer names. Nothing when it is no answer to `sight`'s
// request, with the reason in `failure`. Whether a knock is within the
// limit is for the caller to check.
std::optional<engine::Decision> ReadAnswer(const engine::SeatSight& sight, std::string_view answer,
                                           std::string& failure);

}  // namespace brisknot::tools

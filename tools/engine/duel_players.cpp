/*
 * Turns the duel's player option into two names and each name into a seat. A name is a built-in
 * level from the engine's list, or the command prefix and a program. SplitPlayers tries each comma
 * in turn, so commas inside a command stay with it.
 */
#include "duel_players.h"

#include "engine/player_levels.h"
#include "outside_player.h"

namespace brisknot::tools {
namespace {

constexpr std::string_view kCommand = "cmd:";

bool StartsAPlayer(std::string_view text) {
  if (text.starts_with(kCommand)) return true;
  for (engine::PlayerLevel level : engine::kAllLevels) {
    const std::string_view name = engine::LevelName(level);
    // A level counts only as the whole text or before a comma, so "experts" starts no player.
    if (text.starts_with(name) && (text.size() == name.size() || text[name.size()] == ',')) return true;
  }
  return false;
}

}  // namespace

std::optional<std::array<std::string, 2>> SplitPlayers(std::string_view text) {
  // The first comma after which another player begins.
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
    const std::string_view first = text.substr(0, comma), second = text.substr(comma + 1);
    // Only the start of the second part is checked: "cmd:a x,y,beginner" fails at the first comma,
    // where "y,beginner" starts no player, and splits at the second.
    if (StartsAPlayer(first) && StartsAPlayer(second)) return std::array<std::string, 2>{std::string(first), std::string(second)};
  }
  return std::nullopt;
}

std::unique_ptr<DuelSeat> MakeDuelSeat(std::string_view name, std::chrono::milliseconds time_limit) {
  if (name.starts_with(kCommand) && name.size() > kCommand.size()) {
    return std::make_unique<OutsidePlayer>(std::string(name.substr(kCommand.size())), time_limit);
  }
  const auto level = engine::LevelFromName(name);
  if (!level) return nullptr;
  return std::make_unique<LevelSeat>(engine::MakeComputerPlayer(*level));
}

}  // namespace brisknot::tools

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/card.h"
#include "engine/deal_state.h"
#include "net/wire_pattern.h"

namespace brisknot::net {

// The moves and confirmations both programs exchange during a match. Each
// travels as exactly 37 characters: the command word, its parameter, a filler
// of "#" and blanks, and the sender's role digit (none after "hbegin").
inline constexpr std::size_t kGameMessageLength = 37;

enum class GameCommand { Begin, Take, Discard, Knock, DealEnd, MatchEnd };

struct GameMessage {
  GameCommand command;
  int source = 0;                                       // Take: 1 the pile, 2 the stock
  engine::CardCode card = engine::CardCode::Empty();    // Discard
  int slot = 0;                                         // Knock: 0..99 as sent, checked by the receiver
};

std::string EncodeGameMessage(const GameMessage& message, engine::LanRole sender);

// Nothing unless `text` is a whole message in one of the six layouts.
std::optional<GameMessage> DecodeGameMessage(std::string_view text);

// How far `text` agrees with some layout: the stream reader uses it to find
// where a message starts.
Match MatchGameMessage(std::string_view text);

}  // namespace brisknot::net

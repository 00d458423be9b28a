#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "net/game_messages.h"
#include "net/message_reader.h"
#include "net/variable_messages.h"

namespace brisknot::net::testing {

inline std::string SomeDeal(unsigned seed) {
  std::mt19937 random(seed);
  return engine::EncodeDeal(engine::ShuffleDeck(random), engine::RulesVariant::Oklahoma);
}

inline std::string Take(int source) { return EncodeGameMessage({GameCommand::Take, source}, engine::LanRole::Client); }

// Everything one of our programs may send, in an order a match could have.
inline std::vector<std::string> OurTraffic() {
  return {EncodeJoinRequest("Ann"),
          EncodeJoinReply("\xCF\xE5\xF2\xFF"),
          SomeDeal(1),
          EncodeChat("Good luck!"),
          EncodeGameMessage({GameCommand::Begin}, engine::LanRole::Host),
          Take(2),
          EncodeChat("hmm"),
          EncodeChat("htake2#### ####"),  // a chat line that looks like a move
          EncodeGameMessage({GameCommand::Discard, 0, {'\xC4', '\xEF'}}, engine::LanRole::Client),
          EncodeChat(""),
          EncodeGameMessage({GameCommand::Knock, 0, engine::CardCode::Empty(), 3}, engine::LanRole::Host),
          EncodeGameMessage({GameCommand::DealEnd}, engine::LanRole::Host),
          SomeDeal(2),
          EncodeChat("b"),
          EncodeGameMessage({GameCommand::MatchEnd}, engine::LanRole::Host)};
}

// Everything the reader gives for `bytes` fed in the given pieces.
inline std::vector<std::string> ReadAll(const std::vector<std::string>& pieces, bool quiet_at_end = true) {
  MessageReader reader;
  std::vector<std::string> texts;
  for (const std::string& piece : pieces) {
    reader.Append(piece);
    while (auto message = reader.Next()) texts.push_back(message->text);
  }
  while (quiet_at_end) {
    auto message = reader.Next(true);
    if (!message) break;
    texts.push_back(message->text);
  }
  return texts;
}

}  // namespace brisknot::net::testing

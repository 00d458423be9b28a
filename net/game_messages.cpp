#include "game_messages.h"

#include <array>

namespace brisknot::net {
namespace {

struct Layout {
  GameCommand command;
  std::string_view text;
};

constexpr std::array<Layout, 6> kLayouts = {{
    {GameCommand::Begin, "hbegin ### ######### ######### ######"},
    {GameCommand::Take, "htake9#### ######### ######### #####9"},
    {GameCommand::Discard, "hputskucha??######## ######### #####9"},
    {GameCommand::Knock, "hputsstol99#########################9"},
    {GameCommand::DealEnd, "hendpu ### ######### ######### #####9"},
    {GameCommand::MatchEnd, "hendko ### ######### ######### #####9"},
}};

constexpr bool AllLayoutsHaveTheMessageLength() {
  for (const Layout& layout : kLayouts) {
    if (layout.text.size() != kGameMessageLength) return false;
  }
  return true;
}
static_assert(AllLayoutsHaveTheMessageLength());

// Where the parameter of each command sits.
constexpr std::size_t kTakeSourceAt = 5;
constexpr std::size_t kDiscardCardAt = 10;
constexpr std::size_t kKnockSlotAt = 9;

const Layout& LayoutOf(GameCommand command) {
  for (const Layout& layout : kLayouts) {
    if (layout.command == command) return layout;
  }
  return kLayouts.front();
}

char RoleDigit(engine::LanRole sender) { return sender == engine::LanRole::Client ? '2' : '1'; }

}  // namespace

std::string EncodeGameMessage(const GameMessage& message, engine::LanRole sender) {
  std::string text(LayoutOf(message.command).text);
  switch (message.command) {
    case GameCommand::Take:
      text[kTakeSourceAt] = static_cast<char>('0' + message.source % 10);
      break;
    case GameCommand::Discard:
      text[kDiscardCardAt] = message.card.rank;
      text[kDiscardCardAt + 1] = message.card.suit;
      break;
    case GameCommand::Knock:
      text[kKnockSlotAt] = static_cast<char>('0' + message.slot / 10 % 10);
      text[kKnockSlotAt + 1] = static_cast<char>('0' + message.slot % 10);
      break;
    default:
      break;
  }
  // "hbegin" is the one message without a role digit.
  if (message.command != GameCommand::Begin) text.back() = RoleDigit(sender);
  return text;
}

std::optional<GameMessage> DecodeGameMessage(std::string_view text) {
  if (text.size() != kGameMessageLength) return std::nullopt;
  for (const Layout& layout : kLayouts) {
    if (MatchPattern(layout.text, text) != Match::Whole) continue;
    GameMessage message{layout.command};
    if (layout.command == GameCommand::Take) message.source = text[kTakeSourceAt] - '0';
    if (layout.command == GameCommand::Discard) message.card = {text[kDiscardCardAt], text[kDiscardCardAt + 1]};
    if (layout.command == GameCommand::Knock) {
      message.slot = (text[kKnockSlotAt] - '0') * 10 + (text[kKnockSlotAt + 1] - '0');
    }
    return message;
  }
  return std::nullopt;
}

Match MatchGameMessage(std::string_view text) {
  Match best = Match::No;
  for (const Layout& layout : kLayouts) {
    const Match match = MatchPattern(layout.text, text.substr(0, kGameMessageLength));
    if (match == Match::Whole) return Match::Whole;
    if (match == Match::Prefix) best = Match::Prefix;
  }
  return best;
}

}  // namespace brisknot::net

/*
 * Builds the one-line request an outside player receives and reads its one-line answer back into a
 * decision. RequestLine writes key=value fields from the seat's sight: variant, knock limit,
 * totals, stock size, hand, top pile card and every move seen so far. ReadAnswer accepts "pile" or
 * "stock" for a take request, and "discard CARD" or "knock CARD" for a discard request. Anything
 * else leaves a reason in `failure`.
 */
#include "player_protocol.h"

#include <sstream>

namespace brisknot::tools {
namespace {

using engine::Decision;
using engine::SeenMove;
using engine::Seat;

std::string_view VariantName(engine::RulesVariant variant) {
  switch (variant) {
    case engine::RulesVariant::Oklahoma:
      return "oklahoma";
    case engine::RulesVariant::Straight:
      return "straight";
    case engine::RulesVariant::Classic:
      break;
  }
  // Classic, and any value the switch does not name, is sent as "classic".
  return "classic";
}

std::string CardList(const engine::Hand& hand) {
  std::string list;
  for (const engine::HandSlot& slot : hand.slots) {
    if (slot.code.IsEmpty()) continue;
    if (!list.empty()) list += ',';
    list += engine::ToAscii(slot.code);
  }
  // An empty hand is sent as "-", so the field is never blank.
  return list.empty() ? "-" : list;
}

// Every move of the deal from the side of the seat that is told.
std::string SeenList(const engine::SeatSight& sight) {
  std::ostringstream list;
  list << "up:" << engine::ToAscii(sight.record.upcard);
  for (int i = 0; i < sight.record.count; ++i) {
    const SeenMove& move = sight.record.moves[i];
    // Moves are named from the told seat's side, so one move reads "you" to one seat and "they" to
    // the other.
    list << ',' << (move.seat == sight.seat ? "you" : "they");
    switch (move.kind) {
      case SeenMove::Kind::TookPile:
        list << "-took:" << engine::ToAscii(move.card);
        break;
      case SeenMove::Kind::DrewStock:
        list << "-drew";
        // The drawn card is written only when the sight records it, as for the seat's own draws;
        // the other seat's draw reads just "-drew".
        if (!move.drawn.IsEmpty()) list << ':' << engine::ToAscii(move.drawn);
        break;
      case SeenMove::Kind::Discarded:
        list << "-gave:" << engine::ToAscii(move.card);
        break;
    }
  }
  return list.str();
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string RequestLine(const engine::SeatSight& sight) {
  std::ostringstream line;
  line << (sight.ToDiscard() ? "discard" : "take") << " variant=" << VariantName(sight.variant)
       << " knock=" << sight.knock_limit << " double=" << (sight.double_deal ? "yes" : "no")
       << " you=" << sight.own_total << " them=" << sight.other_total << " stock=" << sight.stock_count
       << " hand=" << CardList(sight.hand)
       << " pile=" << (sight.pile.count > 0 ? engine::ToAscii(sight.pile.Top().code) : "-")
       << " seen=" << SeenList(sight);
  return line.str();
}

std::optional<Decision> ReadAnswer(const engine::SeatSight& sight, std::string_view answer, std::string& failure) {
  const std::string_view words = Trimmed(answer);
  std::string quoted(1, '"');
  quoted.append(words).push_back('"');
  if (!sight.ToDiscard()) {
    if (words == "pile") return Decision{Decision::Kind::TakePile};
    if (words == "stock") return Decision{Decision::Kind::TakeStock};
    failure = "answered " + quoted + " to a take request; \"pile\" or \"stock\" was expected";
    return std::nullopt;
  }
  const std::size_t blank = words.find(' ');
  const std::string_view verb = words.substr(0, blank);
  // A bare verb leaves the card text empty, which ends as "the card is not in its hand".
  const std::string_view card_text = blank == std::string_view::npos ? "" : Trimmed(words.substr(blank + 1));
  if (verb != "discard" && verb != "knock") {
    failure = "answered " + quoted + " to a discard request; \"discard CARD\" or \"knock CARD\" was expected";
    return std::nullopt;
  }
  const auto card = engine::FromAscii(card_text);
  // Slots count from 1. The loop runs only for a parsed, non-empty card, and the decision carries
  // the slot that holds it.
  for (int slot = 1; card && !card->IsEmpty() && slot <= engine::kHandSlots; ++slot) {
    if (sight.hand.slot(slot).code == *card) {
      return Decision{verb == "knock" ? Decision::Kind::Knock : Decision::Kind::Discard, slot};
    }
  }
  failure = "answered " + quoted + ": the card is not in its hand";
  return std::nullopt;
}

}  // namespace brisknot::tools

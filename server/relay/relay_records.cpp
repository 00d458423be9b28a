#include "server/relay/relay_records.h"

#include "engine/deck.h"
#include "wire/protocol/relay_moves.h"

namespace brisknot::server::relay {

std::string DealRecord(engine::RulesVariant variant) {
  std::string deal = engine::EncodeDeal(engine::ShuffleDeck(), variant);
  deal.pop_back();
  return deal;
}

engine::RulesVariant VariantOfTable(int table) {
  return static_cast<engine::RulesVariant>(protocol::relay::RulesOfTable(table));
}

}  // namespace brisknot::server::relay

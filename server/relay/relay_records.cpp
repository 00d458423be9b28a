#include "server/relay/relay_records.h"

#include "engine/deck.h"

namespace brisknot::server::relay {

std::string DealRecord(engine::RulesVariant variant) {
  std::string deal = engine::EncodeDeal(engine::ShuffleDeck(), variant);
  deal.pop_back();
  return deal;
}

engine::RulesVariant VariantOfTable(int table) {
  if (table <= 4) return engine::RulesVariant::Classic;
  if (table <= 7) return engine::RulesVariant::Oklahoma;
  return engine::RulesVariant::Straight;
}

}  // namespace brisknot::server::relay

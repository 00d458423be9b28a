#include "server/relay/relay_records.h"

#include "engine/deck.h"

namespace brisknot::server::relay {

std::string_view Record::Payload() const {
  const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - 1);
  return body.substr(0, body.find('#'));
}

std::string Frame(std::string_view payload, int seat) {
  std::string record(payload.substr(0, kRecordBytes - 1));
  record.resize(kRecordBytes - 1, '#');
  record += static_cast<char>('0' + seat);
  return record;
}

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

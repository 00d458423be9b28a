#pragma once

#include <string>

#include "engine/deal_table.h"
#include "wire/protocol/relay_record.h"

// The relay's records as the server makes them: the framing is the
// protocol's, the deal comes from the engine.
namespace brisknot::server::relay {

using protocol::relay::Frame;
using protocol::relay::kDealBytes;
using protocol::relay::kLeave;
using protocol::relay::kLeaveBytes;
using protocol::relay::kRecordBytes;
using protocol::relay::Record;

// A fresh shuffle in the relay's deal form: the engine's deal string
// without its rules digit, which each table implies.
std::string DealRecord(engine::RulesVariant variant);
engine::RulesVariant VariantOfTable(int table);

}  // namespace brisknot::server::relay

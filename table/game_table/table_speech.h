#pragma once

// What a screen reader says of the table's parts, in the current language.

#include <QString>

#include "engine/deal_state.h"

namespace brisknot::table {

// "Seven of hearts"; empty for an empty or face-down card.
QString SpokenCard(engine::CardCode card);
// A card of the local hand with what the analysis made of it:
// "Seven of hearts, in a meld" or "Seven of hearts, deadwood".
QString SpokenHandCard(const engine::DealState& deal, int slot);
QString SpokenStock(const engine::DealState& deal);
QString SpokenPile(const engine::DealState& deal);
QString SpokenKnockPlace(const engine::DealState& deal);
QString SpokenScores(const engine::DealState& deal, const QString& opponent);
QString SpokenTurn(bool local, const QString& opponent);
// The deal's result, with the match's when the deal decided it.
QString SpokenDealResult(const engine::DealState& deal, const QString& opponent);

}  // namespace brisknot::table

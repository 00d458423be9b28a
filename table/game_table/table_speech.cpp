#include "table/game_table/table_speech.h"

#include <QStringList>

#include "settings/words/words.h"
#include "ui/text/word_text.h"

namespace brisknot::table {

using engine::Seat;
using engine::SeatIndex;
using words::MessageId;

namespace {

QString ListEntry(MessageId list, int index) {
  const QStringList entries = ui::WordText(list).split(u'|');
  return index >= 0 && index < entries.size() ? entries[index] : QString();
}

int Total(const engine::DealState& deal, Seat seat) { return deal.match_totals[SeatIndex(seat)]; }

}  // namespace

QString SpokenCard(engine::CardCode card) {
  const int rank = engine::RankOrdinal(card.rank);
  const int suit = engine::SuitIndex(card.suit);
  if (rank == engine::kNoRank || suit < 0) return {};
  return ui::WordText(MessageId::SpokenCard).arg(ListEntry(MessageId::SpokenRanks, rank - 1),
                                                 ListEntry(MessageId::SpokenSuits, suit));
}

QString SpokenHandCard(const engine::DealState& deal, int slot) {
  const engine::HandSlot& card = deal.hand(Seat::Local).slot(slot);
  return ui::WordText(card.meld ? MessageId::SpokenInMeld : MessageId::SpokenDeadwood).arg(SpokenCard(card.code));
}

QString SpokenStock(const engine::DealState& deal) {
  return ui::WordText(MessageId::SpokenStock).arg(deal.table.stock.count);
}

QString SpokenPile(const engine::DealState& deal) {
  const engine::DiscardPile& pile = deal.table.pile;
  if (pile.count == 0) return ui::WordText(MessageId::SpokenPileEmpty);
  return ui::WordText(MessageId::SpokenPile).arg(SpokenCard(pile.Top().code));
}

QString SpokenKnockPlace(const engine::DealState& deal) {
  const QString place = ui::WordText(MessageId::SpokenKnockPlace);
  const QString card = SpokenCard(deal.table.knock_place);
  return card.isEmpty() ? place : place + ": " + card;
}

QString SpokenScores(const engine::DealState& deal, const QString& opponent) {
  return ui::WordText(MessageId::SpokenScores)
      .arg(QString::number(Total(deal, Seat::Local)), opponent, QString::number(Total(deal, Seat::Opponent)));
}

QString SpokenTurn(bool local, const QString& opponent) {
  return local ? ui::WordText(MessageId::SpokenYourTurn) : ui::WordText(MessageId::SpokenOpponentTurn).arg(opponent);
}

QString SpokenDealResult(const engine::DealState& deal, const QString& opponent) {
  QString result = deal.dead_deal ? ui::WordText(MessageId::DeadHeat)
                                  : ui::WordText(MessageId::SpokenDealOver)
                                        .arg(QString::number(deal.deal_scores[SeatIndex(Seat::Local)]), opponent,
                                             QString::number(deal.deal_scores[SeatIndex(Seat::Opponent)]));
  if (deal.match_over) {
    result += ' ' + ui::WordText(deal.match_difference > 0 ? MessageId::YouHaveWon : MessageId::YouHaveLost);
  }
  return result;
}

}  // namespace brisknot::table

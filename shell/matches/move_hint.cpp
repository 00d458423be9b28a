/*
 * Works out the expert player's move for the local seat and marks it on the table with a short
 * bold text, either from the H key or from a direct call. MarkOf turns the decision into the card
 * place to mark and the message to show. Show first checks that hints are offered and that the
 * player is to move, and only then asks the expert.
 */
#include "shell/matches/move_hint.h"

#include <QShortcut>

#include "engine/expert_player.h"
#include "engine/hand_analysis.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

using engine::Decision;
using words::MessageId;

struct MarkedMove {
  engine::CardPlace place;
  MessageId text;
};

MarkedMove MarkOf(const engine::SeatSight& sight, const Decision& move) {
  const engine::CardPlace slot{engine::CardPlace::Kind::Hand, engine::Seat::Local, move.slot};
  switch (move.kind) {
    case Decision::Kind::TakePile:
      return {{engine::CardPlace::Kind::DiscardPile}, MessageId::HintTakePile};
    case Decision::Kind::TakeStock:
      return {{engine::CardPlace::Kind::Stock}, MessageId::HintTakeStock};
    case Decision::Kind::Knock: {
      engine::LayoffLists scratch;
      // A knock is marked as gin when the deadwood left without the card at move.slot is zero; the
      // layoff lists are only scratch space.
      const bool gin = engine::DeadwoodWithout(sight.hand, move.slot, scratch) == 0;
      return {slot, gin ? MessageId::HintGin : MessageId::HintKnock};
    }
    case Decision::Kind::Discard:
      break;
  }
  // A discard marks the hand card at move.slot.
  return {slot, MessageId::HintDiscard};
}

}  // namespace

MoveHint::MoveHint(table::TableScreen& table, std::function<const engine::Game*()> game)
    : table_(table),
      game_(std::move(game)),
      mark_(new table::HintMark(&table)),
      key_(new QShortcut(QKeySequence(Qt::Key_H), &table)) {
  QObject::connect(key_, &QShortcut::activated, &table, [this] { Show(); });
}

// The key goes with the hint it calls; the table may outlive both.
MoveHint::~MoveHint() { delete key_; }

bool MoveHint::Offered() const {
  // No game, or a game not against the computer, offers no hint.
  const engine::Game* game = game_();
  return game != nullptr && game->state().mode.AgainstComputer();
}

bool MoveHint::Show() {
  // Nothing is shown while the table is hidden or a flight is running on it.
  if (!Offered() || !table_.isVisible() || table_.FlightRunning()) return false;
  const engine::Game& game = *game_();
  const engine::DealState& state = game.state();
  // Only the local player's taking or discarding phase of a running deal at an active table counts
  // as being to move.
  const bool to_move = state.table_active && state.begun == engine::Begun::Running &&
                       (state.phase == engine::Phase::LocalTakes || state.phase == engine::Phase::LocalDiscards);
  if (!to_move) return false;
  const engine::SeatSight sight = game.Sight(engine::Seat::Local);
  // Decided on the window's thread: the expert takes a millisecond or two.
  const MarkedMove move = MarkOf(sight, engine::ExpertPlayer().Decide(sight));
  QFont font = table_.font();
  font.setBold(true);
  font.setPixelSize(table_.Look().scale.ScaleK(15));
  mark_->Show(table_.CardPlaceRect(move.place), ui::WordText(move.text), font,
              move.place.kind == engine::CardPlace::Kind::Hand);
  return true;
}

}  // namespace brisknot::shell

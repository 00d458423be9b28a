#include "game.h"

#include "hand_analysis.h"
#include "player_levels.h"

namespace brisknot::engine {
namespace {

constexpr Phase TakePhase(Seat seat) { return seat == Seat::Opponent ? Phase::OpponentTakes : Phase::LocalTakes; }
constexpr Phase DiscardPhase(Seat seat) {
  return seat == Seat::Opponent ? Phase::OpponentDiscards : Phase::LocalDiscards;
}

MoveReports& NoReports() {
  static MoveReports nobody;
  return nobody;
}

}  // namespace

Game::Game(MoveReports& reports, TableView& view, DeckSource shuffle)
    : deciders_{MakeComputerPlayer(PlayerLevel::Standard), MakeComputerPlayer(PlayerLevel::Standard)},
      reports_(reports),
      view_(view),
      shuffle_(std::move(shuffle)) {}
Game::Game(TableView& view, DeckSource shuffle) : Game(NoReports(), view, std::move(shuffle)) {}

template <typename Operation>
void Game::Run(Operation operation) {
  if (busy_) return;
  busy_ = true;
  operation();
  busy_ = false;
}

void Game::StartDeal(bool next_deal) {
  Run([&] { StartDealNow(next_deal); });
}
bool Game::ReceiveDeal(std::string_view deal_string) {
  bool accepted = false;
  Run([&] {
    const auto deal = DecodeDeal(deal_string);
    const bool receives_deals = state_.mode.lan == LanRole::Client || state_.mode.tournament;
    // A deal string in the middle of a running deal would throw its cards away.
    const bool between_deals = state_.begun != Begun::Running || state_.phase == Phase::DealScored;
    if (!deal || !receives_deals || !state_.table_active || !between_deals) return;
    // The first deal of a match was counted while the client waited for it.
    if (!state_.awaiting_deal) ++state_.deal_counter;
    state_.awaiting_deal = false;
    const bool first_ten_mine = state_.mode.lan == LanRole::Client || state_.mode.tournament_first_seat;
    DealCards(state_.table, deal->deck, deal->variant, first_ten_mine ? FirstTenTo::Local : FirstTenTo::Opponent);
    OpenDeal();
    accepted = true;
  });
  return accepted;
}
void Game::Begin(bool made_here) {
  Run([&] { BeginNow(made_here); });
}
void Game::TakeCard(Seat seat, int source, bool made_here) {
  Run([&] { TakeCardNow(seat, source, made_here); });
}
void Game::DiscardCard(Seat seat, bool made_here) {
  Run([&] { DiscardCardNow(seat, made_here); });
}
void Game::KnockCard(Seat seat, bool made_here) {
  Run([&] { KnockCardNow(seat, made_here); });
}
void Game::FinishDeal(bool made_here) {
  Run([&] { FinishDealNow(made_here); });
}
void Game::CloseMatch(bool made_here) {
  Run([&] { CloseMatchNow(made_here); });
}

void Game::BreakOff(Phase phase) {
  Run([&] {
    state_.match_over = true;
    view_.SetPlayTimerRunning(false);
    view_.SetMainButton(MainCaption(), false);
    view_.SetSecondButton(ButtonCaption::ExitToMenu, true);
    state_.phase = phase;
  });
}

// What the main button offers where the deal stands.
ButtonCaption Game::MainCaption() const {
  if (state_.begun == Begun::Dealt) return ButtonCaption::ToBegin;
  if (state_.phase == Phase::DealScored) return ButtonCaption::NextRound;
  if (state_.phase == Phase::MatchDecided || state_.phase == Phase::MatchClosed) return ButtonCaption::ToSumUp;
  return ButtonCaption::Ok;
}

void Game::SelectForMove(int slot) {
  if (!busy_ && slot >= 1 && slot <= kHandSlots) state_.selected_slot = slot;
}

void Game::LeaveTable() {
  Run([&] {
    state_.table_active = false;
    view_.SetPlayTimerRunning(false);
  });
}

void Game::StartDealNow(bool next_deal) {
  if (!next_deal) {
    state_.deal_scores = {};
    state_.match_totals = {};
    state_.match_difference = 0;
    state_.general_score_now = state_.general_score_before;
    state_.deal_counter = 0;
    state_.match_over = false;
  }
  state_.table_active = true;
  if (state_.mode.AgainstComputer()) state_.opponent_name = "PC";
  ++state_.deal_counter;
  if (state_.mode.lan == LanRole::Client || state_.mode.tournament) {
    // The deal comes from the host or the relay; until then the table waits.
    state_.awaiting_deal = true;
    state_.begun = Begun::NotDealt;
    view_.ShowWaitingForDeal();
    return;
  }
  DealCards(state_.table, shuffle_(), variant_, FirstTenTo::Opponent);
  if (state_.mode.lan == LanRole::Host) reports_.ReportDeal(EncodeDeal(state_.table.deck, variant_));
  OpenDeal();
}

// Everything after the cards lie on the table: who opens, fresh marks, the
// first drawing, and the wait for "To Begin".
void Game::OpenDeal() {
  bool local_opens = state_.deal_counter % 2 == 1;
  // The far side of a LAN game or a tournament table sees the same opener
  // from the other seat: the host's player, or the relay's first seat, opens
  // the first deal of a match and the opener alternates.
  const bool far_side = state_.mode.lan == LanRole::Client ||
                        (state_.mode.tournament && !state_.mode.tournament_first_seat);
  if (far_side) local_opens = !local_opens;
  state_.phase = local_opens ? Phase::LocalTakes : Phase::OpponentTakes;

  // Dealt: what is drawn from here on already belongs to the new deal.
  state_.begun = Begun::Dealt;
  state_.dead_deal = false;
  state_.knocker = 0;
  state_.selected_slot = 0;
  state_.table.knock_place = CardCode::Empty();
  record_.Open(state_.table.pile.Top().code);
  for (Seat seat : {Seat::Opponent, Seat::Local}) {
    Analyse(seat);
    ResetMarks(seat);
  }
  view_.DrawPiles();
  view_.DrawHand(Seat::Opponent, false);
  view_.DrawHand(Seat::Local, true);
  view_.SetMainButton(ButtonCaption::ToBegin, MayBegin());
  view_.SetSecondButton(ButtonCaption::ExitToMenu, false);
  view_.SetPlayTimerRunning(false);
  view_.Announce(Happening::Dealt);
}

void Game::BeginNow(bool made_here) {
  if (!state_.table_active || state_.begun != Begun::Dealt) return;
  state_.begun = Begun::Running;
  view_.SetMainButton(ButtonCaption::Ok, false);
  view_.SetPlayTimerRunning(true);
  if (made_here && (state_.mode.lan == LanRole::Host || state_.mode.tournament)) reports_.ReportBegin();
}

bool Game::Playing() const { return state_.table_active && state_.begun == Begun::Running; }

bool Game::HoldsSelected(Seat seat) const {
  const int slot = state_.selected_slot;
  return slot >= 1 && slot <= kHandSlots && !state_.table.hand(seat).slot(slot).code.IsEmpty();
}

void Game::Analyse(Seat seat) { AnalyseHand(state_.table.hand(seat), state_.table.layoffs); }

void Game::ResetMarks(Seat seat) {
  const Hand& hand = state_.table.hand(seat);
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    state_.mark(seat, slot) = hand.slot(slot).meld ? SlotMark::Meld : SlotMark::Plain;
  }
}

// During play only the local hand lies face up.
void Game::DrawHand(Seat seat) { view_.DrawHand(seat, seat == Seat::Local); }

void Game::TakeCardNow(Seat seat, int source, bool made_here) {
  DealTable& table = state_.table;
  if (!Playing() || state_.phase != TakePhase(seat)) return;
  const bool from_pile = source == kFromPile;
  if (from_pile ? table.pile.count == 0 : source != kFromStock || table.stock.count == 0) return;
  if (made_here) reports_.ReportTake(source);

  Hand& hand = table.hand(seat);
  const int melded_before = MeldCardCount(hand);
  PlacedCard taken;
  if (from_pile) {
    taken = table.pile.Top();
    record_.TookPile(seat, taken.code);
    table.pile.cards[table.pile.count - 1] = PlacedCard{};
    --table.pile.count;
  } else {
    taken = table.deck[table.stock.next - 1];
    record_.DrewStock(seat, table.pile.count > 0 ? table.pile.Top().code : CardCode::Empty(), taken.code);
    ++table.stock.next;
    --table.stock.count;
  }
  static_cast<PlacedCard&>(hand.slot(hand.count + 1)) = taken;
  view_.DrawPiles();
  hand.count = kHandSlots;

  Analyse(seat);
  int landed = 1;
  while (landed < kHandSlots && hand.slot(landed).code != taken.code) ++landed;
  const bool face_up = from_pile || seat == Seat::Local;
  const CardPlace from{from_pile ? CardPlace::Kind::DiscardPile : CardPlace::Kind::Stock};
  view_.FlyCard(face_up ? taken.code : CardCode::FaceDown(), from, {CardPlace::Kind::Hand, seat, landed});
  ResetMarks(seat);
  DrawHand(seat);

  view_.Announce(Happening::CardTaken);
  state_.phase = DiscardPhase(seat);
  view_.DrawPiles();
  if (seat == Seat::Local && MeldCardCount(hand) > melded_before) {
    // The knock hint, sounded by the redraw above, speaks for itself.
    const bool knock_hint_sounded = table.knock_place.IsEmpty() && CanKnock();
    if (!knock_hint_sounded) view_.Announce(Happening::MeldsGrew);
  }
}

void Game::DiscardCardNow(Seat seat, bool made_here) {
  DealTable& table = state_.table;
  if (!Playing() || state_.phase != DiscardPhase(seat) || !HoldsSelected(seat)) return;
  const int slot = state_.selected_slot;
  Hand& hand = table.hand(seat);
  const PlacedCard card = hand.slot(slot);
  if (made_here) reports_.ReportDiscard(card.code);

  if (table.stock.count <= 2) {
    view_.Announce(Happening::DeadDeal);
    state_.dead_deal = true;
    state_.phase = Phase::DealEnded;
    view_.SetMainButton(ButtonCaption::Ok, true);
    return;
  }
  table.pile.cards[table.pile.count++] = card;
  table.log.Append(card.code);
  record_.Discarded(seat, card.code);
  hand.slot(slot) = HandSlot{};
  hand.count = kHandSlots - 1;
  Analyse(seat);
  ResetMarks(seat);
  DrawHand(seat);
  view_.FlyCard(card.code, {CardPlace::Kind::Hand, seat, slot}, {CardPlace::Kind::DiscardPile});
  state_.phase = TakePhase(OtherSeat(seat));
  state_.selected_slot = 0;
  view_.Announce(Happening::CardDiscarded);
  view_.DrawPiles();
}

void Game::KnockCardNow(Seat seat, bool made_here) {
  DealTable& table = state_.table;
  if (!Playing() || state_.phase != DiscardPhase(seat) || !HoldsSelected(seat)) return;
  const int slot = state_.selected_slot;
  if (made_here) reports_.ReportKnock(slot);

  Hand& hand = table.hand(seat);
  const CardCode card = hand.slot(slot).code;
  table.knock_place = card;
  hand.slot(slot) = HandSlot{};
  hand.count = kHandSlots - 1;
  Analyse(seat);
  ResetMarks(seat);
  DrawHand(seat);
  view_.FlyCard(card, {CardPlace::Kind::Hand, seat, slot}, {CardPlace::Kind::KnockPlace});

  state_.selected_slot = 0;
  view_.Announce(Happening::Knocked);
  state_.knocker = static_cast<int>(seat);
  state_.phase = Phase::DealEnded;
  view_.DrawPiles();
  view_.SetMainButton(ButtonCaption::Ok, MayConfirm());
}

// Who starts play on a fresh deal: the other side follows its "To Begin".
bool Game::MayBegin() const {
  if (state_.mode.tournament) return state_.mode.tournament_first_seat;
  return state_.mode.lan != LanRole::Client;
}

// Who confirms the end of a deal and deals on: the single player, the LAN
// host, and at a tournament table the relay's first seat.
bool Game::MayConfirm() const {
  if (state_.mode.tournament) return state_.mode.tournament_first_seat;
  return state_.mode.lan != LanRole::Client;
}

bool Game::CanKnock() {
  const Hand& hand = state_.table.hand(Seat::Local);
  if (hand.count != kHandSlots) return false;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (DeadwoodWithout(hand, slot, state_.table.layoffs) <= state_.table.knock_limit) return true;
  }
  return false;
}

void Game::ClickStock() {
  if (state_.phase == Phase::LocalTakes) TakeCard(Seat::Local, kFromStock, true);
}

void Game::ClickDiscardPile() {
  if (state_.phase == Phase::LocalTakes) {
    TakeCard(Seat::Local, kFromPile, true);
  } else if (state_.phase == Phase::LocalDiscards) {
    DiscardCard(Seat::Local, true);
  }
}

void Game::ClickKnockPlace() {
  Run([&] {
    if (!Playing() || state_.phase != Phase::LocalDiscards || !HoldsSelected(Seat::Local)) return;
    const Hand& hand = state_.table.hand(Seat::Local);
    if (DeadwoodWithout(hand, state_.selected_slot, state_.table.layoffs) > state_.table.knock_limit) {
      view_.Announce(Happening::WrongMove);
      return;
    }
    KnockCardNow(Seat::Local, true);
  });
}

void Game::ClickHandCard(int slot) {
  Run([&] {
    if (!Playing() || state_.phase != Phase::LocalDiscards || slot < 1 || slot > kHandSlots) return;
    const HandSlot& card = state_.table.hand(Seat::Local).slot(slot);
    if (card.code.IsEmpty()) return;
    if (state_.selected_slot == 0) {
      state_.selected_slot = slot;
      state_.mark(Seat::Local, slot) = SlotMark::Selected;
      view_.Announce(Happening::CardSelected);
    } else if (state_.selected_slot == slot) {
      state_.selected_slot = 0;
      state_.mark(Seat::Local, slot) = card.meld ? SlotMark::Meld : SlotMark::Plain;
      view_.Announce(Happening::CardDeselected);
    } else {
      return;
    }
    view_.DrawHand(Seat::Local, true);
  });
}

void Game::PressMainButton() {
  Run([&] {
    if (!state_.table_active) return;
    if (state_.begun == Begun::Dealt) {
      if (MayBegin()) BeginNow(true);
      return;
    }
    // Either side may confirm a dead deal; everything else waits for the side
    // that deals.
    if (state_.phase == Phase::DealEnded && state_.dead_deal) return FinishDealNow(true);
    if (!MayConfirm()) return;
    switch (state_.phase) {
      case Phase::DealEnded:
        return FinishDealNow(true);
      case Phase::DealScored:
        if (state_.mode.tournament) return reports_.RequestNextDeal();
        return StartDealNow(true);
      case Phase::MatchDecided:
        return CloseMatchNow(true);
      default:
        return;
    }
  });
}

void Game::TimerStep() {
  Run([&] {
    if (state_.mode.AgainstComputer()) ComputerMove(Seat::Opponent, false);
  });
}

bool Game::LocalComputerStep() {
  bool moved = false;
  Run([&] { moved = ComputerMove(Seat::Local, true); });
  return moved;
}

bool Game::ComputerMove(Seat seat, bool made_here) {
  if (!Playing() || (state_.phase != TakePhase(seat) && state_.phase != DiscardPhase(seat))) return false;
  PlayDecisionNow(seat, deciders_[SeatIndex(seat)]->Decide(Sight(seat)), made_here);
  return true;
}

void Game::PlayDecision(Seat seat, const Decision& decision) {
  Run([&] { PlayDecisionNow(seat, decision, seat == Seat::Local); });
}

void Game::PlayDecisionNow(Seat seat, const Decision& decision, bool made_here) {
  switch (decision.kind) {
    case Decision::Kind::TakePile:
      return TakeCardNow(seat, kFromPile, made_here);
    case Decision::Kind::TakeStock:
      return TakeCardNow(seat, kFromStock, made_here);
    case Decision::Kind::Discard:
    case Decision::Kind::Knock:
      if (!Playing() || state_.phase != DiscardPhase(seat) || decision.slot < 1 || decision.slot > kHandSlots ||
          state_.table.hand(seat).slot(decision.slot).code.IsEmpty()) {
        return;
      }
      if (decision.kind == Decision::Kind::Knock) {
        LayoffLists scratch;  // the table's own lists stay as they are
        if (DeadwoodWithout(state_.table.hand(seat), decision.slot, scratch) > state_.table.knock_limit) return;
        state_.selected_slot = decision.slot;
        return KnockCardNow(seat, made_here);
      }
      state_.selected_slot = decision.slot;
      return DiscardCardNow(seat, made_here);
  }
}

void Game::SetDecisionMaker(Seat seat, std::shared_ptr<DecisionMaker> maker) {
  if (maker) deciders_[SeatIndex(seat)] = std::move(maker);
}

SeatSight Game::Sight(Seat seat) const {
  const DealTable& table = state_.table;
  SeatSight sight;
  sight.seat = seat;
  sight.variant = table.variant;
  sight.knock_limit = table.knock_limit;
  sight.double_deal = table.double_deal;
  sight.hand = table.hand(seat);
  sight.pile = table.pile;
  sight.log = table.log;
  sight.stock_count = table.stock.count;
  sight.own_total = state_.match_totals[SeatIndex(seat)];
  sight.other_total = state_.match_totals[SeatIndex(OtherSeat(seat))];
  sight.record = record_.SeenBy(seat);
  return sight;
}

}  // namespace brisknot::engine

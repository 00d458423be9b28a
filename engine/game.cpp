/*
 * Runs a deal at the table. Each public operation passes through Run, which drops any call made
 * while another is still running. Inside, the operations change the shared DealState and
 * DealRecord, redraw through the view, and send moves made here to the reports sink. StartDealNow
 * lays out a deal, or ReceiveDeal does on a LAN client or a tournament table; OpenDeal then waits
 * for the Begin confirmation. After that, Apply moves the phases through take, discard or knock,
 * seat by seat, until a dead deal or a knock ends the deal. DecideFor asks a seat's DecisionMaker
 * for a move from that seat's Sight but does not apply it.
 */
#include "game.h"

#include "hand_analysis.h"
#include "player_levels.h"

namespace brisknot::engine {
namespace {

constexpr Phase TakePhase(Seat seat) { return seat == Seat::Opponent ? Phase::OpponentTakes : Phase::LocalTakes; }
constexpr Phase DiscardPhase(Seat seat) {
  return seat == Seat::Opponent ? Phase::OpponentDiscards : Phase::LocalDiscards;
}

// A function-local static sink shared by every Game built with the two-argument constructor.
MoveReports& NoReports() {
  static MoveReports nobody;
  return nobody;
}

}  // namespace

// Both seats start with a standard-level computer player; SetDecisionMaker can replace either one.
Game::Game(MoveReports& reports, TableView& view, DeckSource shuffle)
    : deciders_{MakeComputerPlayer(PlayerLevel::Standard), MakeComputerPlayer(PlayerLevel::Standard)},
      reports_(reports),
      view_(view),
      shuffle_(std::move(shuffle)) {}
Game::Game(TableView& view, DeckSource shuffle) : Game(NoReports(), view, std::move(shuffle)) {}

// A call that arrives while an operation is running, for instance from a view callback, is dropped
// rather than queued. Apply and ReceiveDeal then return false.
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
    // Only a LAN client or a tournament table takes deals from outside; a host or a game against
    // the computer shuffles its own.
    const bool receives_deals = state_.mode.lan == LanRole::Client || state_.mode.tournament;
    // A deal string in the middle of a running deal would throw its cards away.
    const bool between_deals = state_.begun != Begun::Running || state_.phase == Phase::DealScored;
    if (!deal || !receives_deals || !state_.table_active || !between_deals) return;
    // The first deal of a match was counted while the client waited for it.
    if (!state_.awaiting_deal) ++state_.deal_counter;
    state_.awaiting_deal = false;
    // The host gives entries 1 to 10 to its opponent, so the client takes them as its own hand. At
    // a tournament table only the relay's first seat does this.
    const bool first_ten_mine = state_.mode.lan == LanRole::Client || state_.mode.tournament_first_seat;
    DealCards(state_.table, deal->deck, deal->variant, first_ten_mine ? FirstTenTo::Local : FirstTenTo::Opponent);
    OpenDeal();
    accepted = true;
  });
  return accepted;
}
bool Game::Apply(const Move& move, Origin origin) {
  bool played = false;
  Run([&] {
    // An illegal move is refused without any change of state. The Now methods report a move only
    // when it was made here.
    if (!IsLegal(state_, move)) return;
    ApplyNow(move, origin == Origin::Here);
    played = true;
  });
  return played;
}

void Game::ApplyNow(const Move& move, bool made_here) {
  switch (move.kind) {
    case Move::Kind::TakePile:
    case Move::Kind::TakeStock:
      return TakeCardNow(move, made_here);
    case Move::Kind::Discard:
      return DiscardCardNow(move, made_here);
    case Move::Kind::Knock:
      return KnockCardNow(move, made_here);
    case Move::Kind::Confirm:
      return ConfirmNow(move, made_here);
  }
}

void Game::ConfirmNow(const Move& move, bool made_here) {
  switch (move.confirms) {
    case Confirmation::Begin:
      return BeginNow(move, made_here);
    case Confirmation::DealEnd:
      return FinishDealNow(move, made_here);
    case Confirmation::NextDeal:
      // A tournament's next deal comes from the relay, on request.
      if (!state_.mode.tournament) return StartDealNow(true);
      // The table then stays as it is until ReceiveDeal brings the next deal.
      if (made_here) reports_.ReportMove(move, CardCode::Empty());
      return;
    case Confirmation::MatchEnd:
      return CloseMatchNow(move, made_here);
  }
}

void Game::BreakOff(Phase phase) {
  Run([&] {
    state_.match_over = true;
    view_.SetPlayTimerRunning(false);
    // MainCaption is read before the new phase is stored, so the disabled button keeps the caption
    // of where the deal stood.
    view_.SetMainButton(MainCaption(), false);
    view_.SetSecondButton(ButtonCaption::ExitToMenu, true);
    state_.phase = phase;
  });
}

// What the main button offers where the deal stands.
ButtonCaption Game::MainCaption() const {
  // The checks run in order, so a dealt but unbegun deal wins over any phase.
  if (state_.begun == Begun::Dealt) return ButtonCaption::ToBegin;
  if (state_.phase == Phase::DealScored) return ButtonCaption::NextRound;
  if (state_.phase == Phase::MatchDecided || state_.phase == Phase::MatchClosed) return ButtonCaption::ToSumUp;
  return ButtonCaption::Ok;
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
    // A new match puts the general score back to its value before the match.
    state_.general_score_now = state_.general_score_before;
    state_.deal_counter = 0;
    state_.match_over = false;
  }
  state_.table_active = true;
  if (state_.mode.AgainstComputer()) state_.opponent_name = "PC";
  // The counter goes up even when the deal has still to arrive, and ReceiveDeal then skips its own
  // increment. An odd count lets the local seat open in OpenDeal.
  ++state_.deal_counter;
  if (state_.mode.lan == LanRole::Client || state_.mode.tournament) {
    // The deal comes from the host or the relay; until then the table waits.
    state_.awaiting_deal = true;
    state_.begun = Begun::NotDealt;
    view_.ShowWaitingForDeal();
    return;
  }
  DealCards(state_.table, shuffle_(), variant_, FirstTenTo::Opponent);
  // The host sends its deck so that the client can lay out the mirror deal.
  if (state_.mode.lan == LanRole::Host) reports_.ReportDeal(EncodeDeal(state_.table.deck, variant_));
  OpenDeal();
}

// Everything after the cards lie on the table: who opens, fresh marks, the
// first drawing, and the wait for "To Begin".
void Game::OpenDeal() {
  // On the dealing side the local seat opens deals 1, 3, 5 and so on. The far side flips this, so
  // both tables name the same opener.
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
  state_.table.knock_place = CardCode::Empty();
  // The record starts from the upcard, which is the pile's only card at this point.
  record_.Open(state_.table.pile.Top().code);
  for (Seat seat : {Seat::Opponent, Seat::Local}) {
    // Both hands are analysed so their meld marks are fresh; each analysis rewrites the shared
    // layoff lists.
    Analyse(seat);
    ResetMarks(seat);
  }
  view_.DrawPiles();
  view_.DrawHand(Seat::Opponent, false);
  view_.DrawHand(Seat::Local, true);
  // The button is enabled only when LocalLeads says this side leads the table.
  view_.SetMainButton(ButtonCaption::ToBegin, LocalLeads(state_.mode));
  view_.SetSecondButton(ButtonCaption::ExitToMenu, false);
  view_.SetPlayTimerRunning(false);
  view_.Announce(Happening::Dealt);
}

void Game::BeginNow(const Move& move, bool made_here) {
  state_.begun = Begun::Running;
  view_.SetMainButton(ButtonCaption::Ok, false);
  view_.SetPlayTimerRunning(true);
  // Only a host or a tournament table sends the Begin on, because the far side waits for it.
  const bool far_side_waits = state_.mode.lan == LanRole::Host || state_.mode.tournament;
  if (made_here && far_side_waits) reports_.ReportMove(move, CardCode::Empty());
}

bool Game::Playing() const { return state_.table_active && state_.begun == Begun::Running; }

void Game::Analyse(Seat seat) { AnalyseHand(state_.table.hand(seat), state_.table.layoffs); }

void Game::ResetMarks(Seat seat) {
  const Hand& hand = state_.table.hand(seat);
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    state_.mark(seat, slot) = hand.slot(slot).meld ? SlotMark::Meld : SlotMark::Plain;
  }
}

// During play only the local hand lies face up.
void Game::DrawHand(Seat seat) { view_.DrawHand(seat, seat == Seat::Local); }

void Game::TakeCardNow(const Move& move, bool made_here) {
  DealTable& table = state_.table;
  const Seat seat = move.seat;
  const bool from_pile = move.kind == Move::Kind::TakePile;
  // The move goes out with an empty card: the far side takes the card from its own table.
  if (made_here) reports_.ReportMove(move, CardCode::Empty());

  Hand& hand = table.hand(seat);
  const int melded_before = MeldCardCount(hand);
  PlacedCard taken;
  if (from_pile) {
    taken = table.pile.Top();
    record_.TookPile(seat, taken.code);
    // The emptied pile entry is cleared, not just dropped from the count.
    table.pile.cards[table.pile.count - 1] = PlacedCard{};
    --table.pile.count;
  } else {
    taken = table.deck[table.stock.next - 1];
    // Records the pile top the seat passed over, or an empty code when the pile is empty.
    record_.DrewStock(seat, table.pile.count > 0 ? table.pile.Top().code : CardCode::Empty(), taken.code);
    ++table.stock.next;
    --table.stock.count;
  }
  // The hand held ten cards, so the taken card goes into slot 11 before the count becomes 11.
  static_cast<PlacedCard&>(hand.slot(hand.count + 1)) = taken;
  view_.DrawPiles();
  hand.count = kHandSlots;

  Analyse(seat);
  // The taken card's slot is looked up after the analysis. If no earlier slot holds it, slot 11 is
  // used.
  int landed = 1;
  while (landed < kHandSlots && hand.slot(landed).code != taken.code) ++landed;
  // A pile card is public; a stock card is shown only when it goes to the local hand.
  const bool face_up = from_pile || seat == Seat::Local;
  const CardPlace from{from_pile ? CardPlace::Kind::DiscardPile : CardPlace::Kind::Stock};
  view_.FlyCard(face_up ? taken.code : CardCode::FaceDown(), from, {CardPlace::Kind::Hand, seat, landed});
  ResetMarks(seat);
  DrawHand(seat);

  view_.Announce(Happening::CardTaken);
  state_.phase = DiscardPhase(seat);
  view_.DrawPiles();
  // MeldsGrew is announced only for the local seat, and only when the hint it would repeat is not
  // already sounding.
  if (seat == Seat::Local && MeldCardCount(hand) > melded_before) {
    // The knock hint, sounded by the redraw above, speaks for itself.
    const bool knock_hint_sounded = table.knock_place.IsEmpty() && CanKnock();
    if (!knock_hint_sounded) view_.Announce(Happening::MeldsGrew);
  }
}

void Game::DiscardCardNow(const Move& move, bool made_here) {
  const Seat seat = move.seat;
  const int slot = move.slot;
  DealTable& table = state_.table;
  Hand& hand = table.hand(seat);
  const PlacedCard card = hand.slot(slot);
  if (made_here) reports_.ReportMove(move, card.code);

  // With two or fewer stock cards left the deal ends dead before the card leaves the hand, so the
  // pile, log and record stay as they were. A deal starts with 31 stock cards, so it takes 29
  // stock draws to get here.
  if (table.stock.count <= 2) {
    view_.Announce(Happening::DeadDeal);
    state_.dead_deal = true;
    state_.phase = Phase::DealEnded;
    view_.SetMainButton(ButtonCaption::Ok, true);
    return;
  }
  table.pile.cards[table.pile.count++] = card;
  // Once full, the log records nothing more, while the pile and the record still take the discard.
  table.log.Append(card.code);
  record_.Discarded(seat, card.code);
  hand.slot(slot) = HandSlot{};
  hand.count = kHandSlots - 1;
  Analyse(seat);
  ResetMarks(seat);
  DrawHand(seat);
  view_.FlyCard(card.code, {CardPlace::Kind::Hand, seat, slot}, {CardPlace::Kind::DiscardPile});
  state_.phase = TakePhase(OtherSeat(seat));
  view_.Announce(Happening::CardDiscarded);
  view_.DrawPiles();
}

void Game::KnockCardNow(const Move& move, bool made_here) {
  DealTable& table = state_.table;
  const Seat seat = move.seat;
  const int slot = move.slot;
  Hand& hand = table.hand(seat);
  const CardCode card = hand.slot(slot).code;
  if (made_here) reports_.ReportMove(move, card);

  // A knock card goes to the knock place, not to the pile, the log or the record.
  table.knock_place = card;
  hand.slot(slot) = HandSlot{};
  hand.count = kHandSlots - 1;
  Analyse(seat);
  ResetMarks(seat);
  DrawHand(seat);
  view_.FlyCard(card, {CardPlace::Kind::Hand, seat, slot}, {CardPlace::Kind::KnockPlace});

  view_.Announce(Happening::Knocked);
  // Stores the seat's number, 1 or 2, because 0 means nobody has knocked.
  state_.knocker = static_cast<int>(seat);
  state_.phase = Phase::DealEnded;
  view_.DrawPiles();
  view_.SetMainButton(ButtonCaption::Ok, LocalLeads(state_.mode));
}

// Looks only at the local hand, and only when it holds eleven cards. It is true if giving up some
// slot leaves deadwood within the knock limit, as DeadwoodWithout counts it with the current
// layoff lists.
bool Game::CanKnock() {
  const Hand& hand = state_.table.hand(Seat::Local);
  if (hand.count != kHandSlots) return false;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (DeadwoodWithout(hand, slot, state_.table.layoffs) <= state_.table.knock_limit) return true;
  }
  return false;
}

std::optional<Move> Game::DecideFor(Seat seat) {
  // Gives no move while busy, outside running play, or when it is not this seat's take or discard.
  // The move it returns must still go through Apply.
  if (busy_ || !Playing() || (state_.phase != TakePhase(seat) && state_.phase != DiscardPhase(seat))) {
    return std::nullopt;
  }
  return MoveOf(seat, deciders_[SeatIndex(seat)]->Decide(Sight(seat)));
}

void Game::SetDecisionMaker(Seat seat, std::shared_ptr<DecisionMaker> maker) {
  // A null maker is ignored and the seat keeps its current one.
  if (maker) deciders_[SeatIndex(seat)] = std::move(maker);
}

// Holds the seat's own hand, the pile and log that both seats see, the stock only as a count, and
// the record as this seat sees it, with the other seat's stock draws hidden.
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

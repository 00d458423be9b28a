#include "table/game_table/table_screen.h"

#include <QPointer>

#include "settings/words/words.h"
#include "table/game_table/happening_sounds.h"
#include "table/game_table/table_accessibility.h"
#include "ui/text/word_text.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::table {

using engine::ButtonCaption;
using engine::CardPlace;
using engine::Seat;
using words::MessageId;

namespace {

MessageId CaptionMessage(ButtonCaption caption) {
  switch (caption) {
    case ButtonCaption::ToBegin:
      return MessageId::ToBegin;
    case ButtonCaption::Ok:
      return MessageId::Ok;
    case ButtonCaption::NextRound:
      return MessageId::NextRound;
    case ButtonCaption::ToSumUp:
      return MessageId::SumUpGame;
    case ButtonCaption::ExitToMenu:
      break;
  }
  return MessageId::ExitToMenu;
}

}  // namespace

void TableScreen::Events::Announce(engine::Happening happening) {
  NoticeTableChange(screen_);
  if (HeardToTheEnd(happening)) return screen_.HearToTheEnd(HappeningSound(happening));
  screen_.sounds_.PlayEffect(HappeningSound(happening));
}

void TableScreen::Events::DrawScores() {
  screen_.drawn_turn_ = {-1, -1};
  screen_.DrawScoreTabs();
}

void TableScreen::Events::ShowWaitingForDeal() {
  const bool lan_client = screen_.State().mode.lan == engine::LanRole::Client;
  screen_.ShowPanel({{ui::WordText(lan_client ? MessageId::WaitingForServer : MessageId::PleaseWait), {}}}, true);
}

void TableScreen::Events::ShowDealResult(const engine::DealResult& result) {
  if (result.dead) return screen_.ShowPanel({{ui::WordText(MessageId::DeadHeat), {}}}, false);
  const bool opponent_knocked = result.knocker == Seat::Opponent;
  const QString opponent = screen_.OpponentName();
  // "Knock:" and the deadwood labels read the same in every language.
  screen_.ShowPanel({{QStringLiteral("Knock:"), opponent_knocked ? opponent : screen_.look_.local_name.trimmed()},
                     {QStringLiteral("Deadwood 1:"), QString::number(result.deadwood_opponent)},
                     {QStringLiteral("Deadwood 2:"), QString::number(result.deadwood_local)},
                     {ui::WordText(MessageId::Undercut) + ":", QString::number(result.undercut_bonus)},
                     {ui::WordText(MessageId::Gin) + ":", QString::number(result.gin_bonus)},
                     {ui::WordText(MessageId::YourScore), QString::number(result.local_score)}},
                    false);
}

void TableScreen::Events::ShowMatchResult(bool won, int difference) {
  screen_.ShowPanel({{ui::WordText(won ? MessageId::YouHaveWon : MessageId::YouHaveLost), {}},
                     {ui::WordText(MessageId::Result).trimmed(), QString::number(difference)}},
                    false);
}

void TableScreen::Events::SetMainButton(ButtonCaption caption, bool enabled) {
  if (caption == ButtonCaption::ToBegin) screen_.StartOfDeal();
  screen_.SetButton(*screen_.Button7, caption, enabled);
}

void TableScreen::Events::SetSecondButton(ButtonCaption caption, bool enabled) {
  screen_.SetButton(*screen_.Button8, caption, enabled);
}

void TableScreen::SetButton(button::TQelCardsButton& target, ButtonCaption caption, bool enabled) {
  target.setText(ui::WordText(CaptionMessage(caption)));
  target.setEnabled(enabled);
  target.show();
}

QPoint TableScreen::PlacePoint(const CardPlace& place, bool leaving) const {
  const auto& s = look_.scale;
  const engine::DealTable& table = State().table;
  const QPoint piles = layout_.piles.topLeft();
  switch (place.kind) {
    case CardPlace::Kind::Stock:
      return piles + QPoint(s.ScaleK(kStockColumn), s.ScaleK(PileYOffset(table.stock.count + 1)));
    case CardPlace::Kind::DiscardPile: {
      // A card leaving the pile has already been taken off it; a landing one
      // has already been counted.
      const int entry = leaving ? table.pile.count + 1 : table.pile.count;
      return piles + QPoint(s.ScaleK(kDiscardColumn), s.ScaleK(PileYOffset(entry)));
    }
    case CardPlace::Kind::KnockPlace:
      return piles + QPoint(s.ScaleK(kKnockColumn), s.ScaleK(kPileBaseY));
    case CardPlace::Kind::Hand:
      break;
  }
  const QRect& hand = layout_.hands[engine::SeatIndex(place.seat)];
  if (place.seat == Seat::Opponent) {
    return QPoint(layout::RoundHalfEven(hand.left() + hand.width() / 2.0 - metrics_.card.width() / 2.0), hand.top());
  }
  // A leaving card's slot belongs to the spread of the hand it left.
  const int count = State().hand(place.seat).count + (leaving ? 1 : 0);
  const std::vector<int> lefts = HandLefts(place.seat, count);
  const int slot = std::clamp(place.slot, 1, std::max(1, count));
  return QPoint(hand.left() + (lefts.empty() ? 0 : lefts[slot - 1]), hand.top());
}

void TableScreen::FlyCard(engine::CardCode shown, const CardPlace& from, const CardPlace& to) {
  if (!Ready() || !look_.card_flights || !isVisible()) return;
  const QPoint start = PlacePoint(from, true);
  const QPoint end = PlacePoint(to, false);
  flight_.FlyCard(start, end, cards_.Sprite(CodeText(shown)), std::clamp(look_.flight_speed, 1, 6),
                  to.kind == CardPlace::Kind::KnockPlace);
}

// The operation that asked for the sound has done its work: only what comes
// after it, the computer's step and the player's next click, waits.
void TableScreen::HearToTheEnd(std::string_view sound) {
  hold_.Begin();
  sounds_.PlayEffectToEnd(sound, [screen = QPointer<TableScreen>(this)] {
    if (screen) screen->hold_.End();
  });
}

}  // namespace brisknot::table

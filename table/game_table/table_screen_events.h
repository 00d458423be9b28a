#pragma once

#include "engine/table_view.h"
#include "table/game_table/happening_sounds.h"
#include "table/game_table/table_screen.h"

namespace brisknot::table {

// What the engine shows, each turned into the redraw, flight, sound or button
// change of the table screen.
class TableScreen::Events : public engine::TableView {
 public:
  explicit Events(TableScreen& screen) : screen_(screen) {}

  void DrawPiles() override { screen_.DrawPiles(); }
  void DrawHand(engine::Seat seat, bool face_up) override { screen_.DrawHand(seat, face_up); }
  void DrawScores() override;
  void ShowWaitingForDeal() override;
  void ShowDealResult(const engine::DealResult& result) override;
  void ShowMatchResult(bool won, int difference) override;
  void FlyCard(engine::CardCode shown, engine::CardPlace from, engine::CardPlace to) override {
    screen_.FlyCard(shown, from, to);
  }
  void Announce(engine::Happening happening) override {
    if (HeardToTheEnd(happening)) return screen_.HearToTheEnd(HappeningSound(happening));
    screen_.sounds_.PlayEffect(HappeningSound(happening));
  }
  void SetMainButton(engine::ButtonCaption caption, bool enabled) override;
  void SetSecondButton(engine::ButtonCaption caption, bool enabled) override;
  void SetPlayTimerRunning(bool running) override { Q_EMIT screen_.PlayTimerRunningChanged(running); }
  void CaptureFinishedTable() override { Q_EMIT screen_.FinishedTableReady(); }

 private:
  TableScreen& screen_;
};

}  // namespace brisknot::table

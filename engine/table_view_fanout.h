#pragma once

#include <vector>

#include "table_view.h"

namespace brisknot::engine {

// Lets one Game show itself to several listeners: the table draws what
// happens, the window's main loop follows the play timer. Each call reaches
// the listeners in the order they were added.
class TableViewFanout : public TableView {
 public:
  void Add(TableView& listener) { listeners_.push_back(&listener); }

  void DrawPiles() override { Each(&TableView::DrawPiles); }
  void DrawHand(Seat seat, bool face_up) override { Each(&TableView::DrawHand, seat, face_up); }
  void DrawScores() override { Each(&TableView::DrawScores); }
  void ShowWaitingForDeal() override { Each(&TableView::ShowWaitingForDeal); }
  void ShowDealResult(const DealResult& result) override { Each(&TableView::ShowDealResult, result); }
  void ShowMatchResult(bool won, int difference) override { Each(&TableView::ShowMatchResult, won, difference); }
  void FlyCard(CardCode shown, CardPlace from, CardPlace to) override { Each(&TableView::FlyCard, shown, from, to); }
  void Announce(Happening happening) override { Each(&TableView::Announce, happening); }

  void SetMainButton(ButtonCaption caption, bool enabled) override {
    Each(&TableView::SetMainButton, caption, enabled);
  }
  void SetSecondButton(ButtonCaption caption, bool enabled) override {
    Each(&TableView::SetSecondButton, caption, enabled);
  }
  void SetPlayTimerRunning(bool running) override { Each(&TableView::SetPlayTimerRunning, running); }
  void CaptureFinishedTable() override { Each(&TableView::CaptureFinishedTable); }

 private:
  template <typename... Params, typename... Args>
  void Each(void (TableView::*call)(Params...), const Args&... args) {
    for (TableView* listener : listeners_) (listener->*call)(args...);
  }

  std::vector<TableView*> listeners_;
};

}  // namespace brisknot::engine

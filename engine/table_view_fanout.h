#pragma once

#include <vector>

#include "engine/table_events.h"

namespace brisknot::net {

// Lets one Game talk to several listeners: in a LAN game the table draws what
// happens and the link sends the moves made here. Each call reaches the
// listeners in the order they were added.
class TableEventsFanout : public engine::TableEvents {
 public:
  void Add(engine::TableEvents& listener) { listeners_.push_back(&listener); }

  void ReportDeal(std::string_view deal_string) override { Each(&TableEvents::ReportDeal, deal_string); }
  void ReportBegin() override { Each(&TableEvents::ReportBegin); }
  void ReportTake(int source) override { Each(&TableEvents::ReportTake, source); }
  void ReportDiscard(engine::CardCode card) override { Each(&TableEvents::ReportDiscard, card); }
  void ReportKnock(int slot) override { Each(&TableEvents::ReportKnock, slot); }
  void ReportDealEnd() override { Each(&TableEvents::ReportDealEnd); }
  void ReportMatchEnd() override { Each(&TableEvents::ReportMatchEnd); }
  void RequestNextDeal() override { Each(&TableEvents::RequestNextDeal); }

  void DrawPiles() override { Each(&TableEvents::DrawPiles); }
  void DrawHand(engine::Seat seat, bool face_up) override { Each(&TableEvents::DrawHand, seat, face_up); }
  void DrawScores() override { Each(&TableEvents::DrawScores); }
  void ShowWaitingForDeal() override { Each(&TableEvents::ShowWaitingForDeal); }
  void ShowDealResult(const engine::DealResult& result) override { Each(&TableEvents::ShowDealResult, result); }
  void ShowMatchResult(bool won, int difference) override { Each(&TableEvents::ShowMatchResult, won, difference); }
  void FlyCard(engine::CardCode shown, engine::CardPlace from, engine::CardPlace to) override {
    Each(&TableEvents::FlyCard, shown, from, to);
  }
  void PlaySound(std::string_view name) override { Each(&TableEvents::PlaySound, name); }

  void SetMainButton(engine::ButtonCaption caption, bool enabled) override {
    Each(&TableEvents::SetMainButton, caption, enabled);
  }
  void SetSecondButton(engine::ButtonCaption caption, bool enabled) override {
    Each(&TableEvents::SetSecondButton, caption, enabled);
  }
  void SetPlayTimerRunning(bool running) override { Each(&TableEvents::SetPlayTimerRunning, running); }
  void CaptureFinishedTable() override { Each(&TableEvents::CaptureFinishedTable); }

 private:
  template <typename... Params, typename... Args>
  void Each(void (TableEvents::*call)(Params...), const Args&... args) {
    for (TableEvents* listener : listeners_) (listener->*call)(args...);
  }

  std::vector<TableEvents*> listeners_;
};

}  // namespace brisknot::net

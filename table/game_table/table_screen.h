#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/table_view.h"
#include "media/sound_output.h"
#include "platform/cursors/animated_cursor.h"
#include "ui/layout/window_scale.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"
#include "table/game_table/card_flight.h"
#include "table/game_table/card_painter.h"
#include "table/game_table/element_image.h"
#include "table/game_table/element_painters.h"
#include "table/game_table/hand_cursor.h"
#include "table/game_table/play_hold.h"
#include "table/game_table/table_geometry.h"
#include "table/game_table/table_pictures.h"

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::table {

// What the table is drawn with; the main window fills it from the settings
// and the loaded pictures, and hands it over again whenever one changes.
struct TableLook {
  layout::WindowScale scale;
  QSize client;                                  // the client area of the main window
  double device_ratio = 1.0;                     // device pixels per logical pixel of its screen
  const resources::CardPictures* cards = nullptr;  // faces and backs of the chosen deck and back set
  const resources::TableBackground* background = nullptr;
  resources::PictureSet picture_set{};
  resources::CardShape card_shape{};
  bool card_flights = true;  // the flying-cards option
  int flight_speed = 3;      // 1 (slowest) .. 6
  QString local_name;        // seat 2's name on its banner
  QString deal_counter_hint;  // the match's place in the club cycle (rich text)
  platform::AnimatedCursor* hand_cursor = nullptr;  // over a card a click would take; the system's hand when none
  bool cards_design = false;  // the card-table look of the buttons
  int back_set = 0;           // which back the deal shows is chosen per deal
  bool fixed_back = false;
  FontRole decor{QStringLiteral("Comic Sans MS")};
  FontRole serif{QStringLiteral("Comic Sans MS")};
};

// The table screen: every element of the table as its own picture over its
// piece of the background, the card flights, and the mouse. It draws what the
// engine tells it through events() and turns clicks into moves; the chosen
// card is its own.
class TableScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TableScreen(media::SoundOutput& sounds, QWidget* parent = nullptr);
  ~TableScreen() override;

  // What the engine shows; the main window builds the Game on it (through a
  // fan-out with the window's play timer).
  engine::TableView& events();
  // The match shown; the game must outlive the screen's use of it.
  void Attach(engine::Game& game);
  // Lays out and redraws every element for the window size and pictures.
  void Arrange(const TableLook& look);

  // Tournament turn clocks; seconds -1 clears the clock.
  void DrawTurnClock(engine::Seat seat, int seconds);
  // A line of the chat memo in the colour of its seat (1 to 4).
  void AddChatLine(int seat, const QString& text);
  void ClearChat();
  // The opponent's hand face up whatever the phase (the hidden reveal code).
  void SetRevealOpponent(bool reveal);
  // True while a card flies; nothing may start a move then.
  bool FlightRunning() const { return flight_.Running(); }
  // True while a take's, a discard's or a gin's sound is heard to its end:
  // the computer waits, and the player's clicks are carried out after it.
  bool SoundHoldsPlay() const { return hold_.Holding(); }
  // The local player's chosen card (slot 1..11), or 0: it is discarded or
  // knocked with by the next click on the pile or the knock place.
  int SelectedSlot() const { return selected_slot_; }
  // The local hand's slot under the keyboard cursor, or 0.
  int CursorSlot() const { return cursor_.Slot(State().hand(engine::Seat::Local)); }
  // The slot of the seat's hand under x (hand coordinates), or 0.
  int CardAt(engine::Seat seat, int x) const;
  // Where the elements lie now, for the main window and tests.
  const TableLayout& Layout() const { return layout_; }
  // Where a card of `place` lies now: the top of the pile or stock, a slot.
  QRect CardPlaceRect(const engine::CardPlace& place) const { return {PlacePoint(place, false), metrics_.card}; }
  QSize CardSize() const { return metrics_.card; }
  const TableLook& Look() const { return look_; }
  // The deal shown, or none before a match is attached.
  const engine::DealState* ShownDeal() const { return game_ ? &game_->state() : nullptr; }

 Q_SIGNALS:
  // "Exit to menu" was pressed after the match was summed up.
  void ExitToMenuPressed();
  // The engine starts or stops the computer's 200 ms step.
  void PlayTimerRunningChanged(bool running);
  // A recorded game captures the finished table now.
  void FinishedTableReady();
  // F1 at the table: the help pages.
  void HelpAsked();
  // Escape while the match runs: the way back to the menu, with its question.
  void LeaveAsked();
  // A click on a card of the own hand or on the stock acted, at `at` (in this
  // screen's coordinates): the window shows the cards' click effect there.
  void CardClicked(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  class Events;
  friend class Events;

  ElementContext Context() const;
  bool Ready() const { return game_ != nullptr && look_.background != nullptr; }
  const engine::DealState& State() const { return game_->state(); }
  std::vector<int> HandLefts(engine::Seat seat, int n) const;
  QPoint PlacePoint(const engine::CardPlace& place, bool leaving) const;

  void RedrawAll();
  void DrawHand(engine::Seat seat, bool face_up);
  void DrawPiles();
  void DrawScoreTabs();
  void DrawNameBanners();
  QString OpponentName() const;
  void DrawDealCounter();
  void DrawChat();
  void ShowPanel(const std::vector<ResultLine>& lines, bool waiting);
  void HidePanel();
  void FlyCard(engine::CardCode shown, const engine::CardPlace& from, const engine::CardPlace& to);
  void HearToTheEnd(std::string_view sound);
  void SetButton(button::TQelCardsButton& target, engine::ButtonCaption caption, bool enabled);
  void StartOfDeal();
  void ArrangeButton(button::TQelCardsButton& target, const QRect& place);

  void HandReleased(engine::Seat seat, QPoint at, Qt::MouseButton button);
  void HandMoved(QMouseEvent* event);
  void PilesReleased(QPoint at, Qt::MouseButton button);
  void ToggleSelection(int slot);
  void KnockWithSelected();
  void GiveUpSelected(bool knock);
  void TabMoved(int index, QMouseEvent* event);
  void PileChosen();
  void StockChosen();
  void GiveUpCursorCard(bool knock);
  void ShowCursor();
  void MoveCursor(int step);
  void DrawCursor(QPainter& painter, int x) const;

  media::SoundOutput& sounds_;
  std::unique_ptr<Events> events_;
  engine::Game* game_ = nullptr;
  TableLook look_;
  CardMetrics metrics_;
  TableLayout layout_;
  TablePictures pictures_;
  CardPainter cards_;
  CardFlight flight_;
  PlayHold hold_;
  std::mt19937 back_random_{std::random_device{}()};
  bool reveal_opponent_ = false;
  int selected_slot_ = 0;
  HandCursor cursor_;
  std::array<int, 2> drawn_turn_{-1, -1};  // which score tabs show the turn pointer
  std::array<ChatRow, 4> chat_rows_;
  std::array<int, 2> clock_seconds_{-1, -1};

  std::array<ElementImage*, 2> hand_images_{};
  std::array<ElementImage*, 2> tab_images_{};
  std::array<ElementImage*, 2> name_images_{};
  std::array<ElementImage*, 2> clock_images_{};
  ElementImage* piles_image_ = nullptr;
  ElementImage* panel_image_ = nullptr;
  ElementImage* counter_image_ = nullptr;
  ElementImage* memo_image_ = nullptr;
  button::TQelCardsButton* Button7 = nullptr;
  button::TQelCardsButton* Button8 = nullptr;
  platform::AnimatedCursor system_hand_{Qt::PointingHandCursor};
};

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
  void Announce(engine::Happening happening) override;
  void SetMainButton(engine::ButtonCaption caption, bool enabled) override;
  void SetSecondButton(engine::ButtonCaption caption, bool enabled) override;
  void SetPlayTimerRunning(bool running) override { Q_EMIT screen_.PlayTimerRunningChanged(running); }
  void CaptureFinishedTable() override { Q_EMIT screen_.FinishedTableReady(); }

 private:
  TableScreen& screen_;
};

}  // namespace brisknot::table

#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/game.h"
#include "media/sound_output.h"
#include "table/game_table/table_screen.h"
#include "table/layout/window_scale.h"
#include "table/resources/builtin_set.h"
#include "table/resources/card_pictures.h"
#include "table/resources/table_background.h"

namespace brisknot::table::testing {

// Remembers every effect and spoken card instead of playing it.
class RecordingSounds : public media::SoundOutput {
 public:
  void PlayEffect(std::string_view name) override { effects.emplace_back(name); }
  void SpeakCard(engine::CardCode card) override { spoken.push_back(card); }
  std::vector<std::string> effects;
  std::vector<engine::CardCode> spoken;
};

// A table of the given window size over the built-in pictures, with a match
// against the computer from a seeded deck.
struct TableFixture {
  explicit TableFixture(int window_size, unsigned seed = 7)
      : random(seed), game(screen.events(), [this] { return engine::ShuffleDeck(random); }) {
    const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
    TableLook look;
    look.scale = layout::ScaleForWindowSize(window_size, {760, 500});
    const auto client = layout::FixedClientSize(window_size).value_or(layout::ClientSize{760, 500});
    look.client = QSize(client.width, client.height);
    const bool size_one = window_size == 1;
    const double k = look.scale.k;
    look.picture_set = k < 1.3 ? resources::PictureSet::kSmall
                               : (k < 2 ? resources::PictureSet::kScaled : resources::PictureSet::kBig);
    resources::LoadDeck(0, look.picture_set, sources, pictures);
    resources::LoadBacks(0, look.picture_set, look.card_shape, sources, pictures);
    resources::LoadBackground({2, 0, false, size_one, look.client}, sources, background);
    look.cards = &pictures;
    look.background = &background;
    look.flight_speed = 6;
    look.local_name = QStringLiteral("Alice");
    screen.Arrange(look);
    screen.Attach(game);
  }

  // Clicks whatever element lies at the window point.
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = screen.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, button, {}, target->mapFrom(&screen, at));
  }
  // A point on the slot's visible part of the seat's hand.
  QPoint SlotPoint(engine::Seat seat, int slot) {
    const QRect hand = screen.Layout().hands[engine::SeatIndex(seat)];
    const int count = game.state().hand(seat).count;
    return hand.topLeft() + QPoint(SpreadHand(hand.width(), count, CardWidth())[slot - 1] + 3, 20);
  }
  int CardWidth() const { return screen.CardSize().width(); }
  // The middle of a pile column's card at its base place.
  QPoint PilePoint(int column) {
    const auto& s = screen.Look().scale;
    return screen.Layout().piles.topLeft() +
           QPoint(s.ScaleK(column) + CardWidth() / 2, s.ScaleK(kPileBaseY) + screen.CardSize().height() / 2);
  }
  void PressMain() { ClickAt(screen.Layout().main_button.center()); }

  RecordingSounds sounds;
  TableScreen screen{sounds};
  std::mt19937 random;
  engine::Game game;
  resources::CardPictures pictures;
  resources::TableBackground background;
};

}  // namespace brisknot::table::testing

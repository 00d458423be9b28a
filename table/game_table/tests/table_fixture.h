#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/turns.h"
#include "media/sound_output.h"
#include "table/game_table/table_screen.h"
#include "table/game_table/tests/mouse_player.h"
#include "ui/layout/window_scale.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"

namespace brisknot::table::testing {

// Remembers every effect and spoken card instead of playing it. A sound heard
// to its end ends at once, unless the test holds the sounds and ends them.
class RecordingSounds : public media::SoundOutput {
 public:
  void PlayEffect(std::string_view name) override { effects.emplace_back(name); }
  void PlayEffectToEnd(std::string_view name, std::function<void()> ended) override {
    effects.emplace_back(name);
    if (hold_sounds) return sounding.push_back(std::move(ended));
    ended();
  }
  void SpeakCard(engine::CardCode card) override { spoken.push_back(card); }
  // The held sounds end, the earliest first.
  void EndSounds() {
    for (const std::function<void()>& ended : std::exchange(sounding, {})) ended();
  }
  std::vector<std::string> effects;
  std::vector<engine::CardCode> spoken;
  bool hold_sounds = false;
  std::vector<std::function<void()>> sounding;
};

// The client area a full-screen window gets on a common laptop screen.
inline constexpr layout::ClientSize kFullScreenClient{1366, 705};

// Names a test case after its window size.
inline std::string WindowSizeName(const ::testing::TestParamInfo<int>& info) {
  return info.param == layout::kFullScreen ? std::string("FullScreen") : "Size" + std::to_string(info.param);
}

// A table of the given window size over the built-in pictures, with a match
// against the computer from a seeded deck, for a screen of `device_ratio`
// device pixels per logical pixel.
struct TableFixture {
  explicit TableFixture(int window_size, unsigned seed = 7, double device_ratio = 1.0)
      : random(seed), game(screen.events(), [this] { return engine::ShuffleDeck(random); }) {
    const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
    TableLook look;
    look.scale = layout::ScaleForWindowSize(window_size, kFullScreenClient);
    const auto client = layout::FixedClientSize(window_size).value_or(kFullScreenClient);
    look.client = QSize(client.width, client.height);
    look.device_ratio = device_ratio;
    const bool size_one = window_size == 1;
    look.picture_set = ChooseCardMetrics(look.scale, look.card_shape, size_one, device_ratio).set;
    resources::LoadDeck(0, look.picture_set, sources, pictures);
    resources::LoadBacks(0, look.picture_set, look.card_shape, sources, pictures);
    resources::LoadBackground({2, 0, false, size_one, look.client, device_ratio}, sources, background);
    look.cards = &pictures;
    look.background = &background;
    look.flight_speed = 6;
    look.local_name = QStringLiteral("Alice");
    screen.Arrange(look);
    screen.Attach(game);
  }

  // The mouse of the person at the table.
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse.ClickAt(at, button); }
  QPoint SlotPoint(engine::Seat seat, int slot) { return mouse.SlotPoint(seat, slot); }
  QPoint PilePoint(int column) { return mouse.PilePoint(column); }
  void PressMain() { mouse.PressMain(); }
  int CardWidth() const { return screen.CardSize().width(); }

  // Plays the match to its close: the computer on its turns, `player` (the
  // mouse or the keys) on the local player's; every act must move the game on.
  template <typename Player>
  void PlayMatch(const Player& player, MousePlayCounts& counts) {
    for (int step = 0; step < 20000 && game.state().phase != engine::Phase::MatchClosed; ++step) {
      if (mouse.OpponentToMove()) {
        engine::ComputerOpponentStep(game);
      } else {
        ASSERT_NO_FATAL_FAILURE(player.Act(counts)) << "step " << step;
      }
    }
  }

  RecordingSounds sounds;
  TableScreen screen{sounds};
  std::mt19937 random;
  engine::Game game;
  resources::CardPictures pictures;
  resources::TableBackground background;
  MousePlayer mouse{screen, game};
};

}  // namespace brisknot::table::testing

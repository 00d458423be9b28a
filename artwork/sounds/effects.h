#pragma once

#include <span>
#include <string_view>

#include "artwork/sounds/signal.h"

namespace brisknot::sounds {

// One sound effect of the program: its resource name, what it tells the
// player, and how it is made.
struct SoundEffect {
  std::string_view name;
  std::string_view meaning;
  Signal (*make)();
};

// Every effect the program plays, in the order of the effect table.
std::span<const SoundEffect> SoundEffects();

// The finished effect: made, its fading tail cut short, levelled to the
// common loudness.
Signal RenderEffect(const SoundEffect& effect);

// The recipes, grouped by where they are heard.
namespace recipes {
// Menus, dialogs and messages.
Signal OpenWindow();
Signal Refused();
Signal Arrived();
Signal CardSelected();
Signal CardDeselected();
Signal TimerTick();
Signal TimerUrgent();
// The deal.
Signal Dealt();
Signal CardMoved();
Signal MeldsGrew();
Signal CanKnock();
Signal Knock();
Signal DeadDeal();
Signal GinBonus();
// Results.
Signal OpponentScored();
Signal PlayerScored();
Signal MatchLost();
Signal MatchWon();
Signal CycleBest();
Signal CycleGood();
Signal CycleOutOfTopTen();
}  // namespace recipes

}  // namespace brisknot::sounds

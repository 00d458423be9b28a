/*
 * Keeps the table of the program's twenty-one sound effects, each pairing a resource name and its
 * meaning with the recipe function that synthesizes it. RenderEffect calls that recipe, shortens
 * the fading tail and levels the loudness, so every effect passes through the same finishing
 * steps.
 */
#include "artwork/sounds/effects.h"

#include <array>

namespace brisknot::sounds {

std::span<const SoundEffect> SoundEffects() {
  using namespace recipes;
  // Static storage, so the span returned below stays valid for the whole program; the order of
  // entries is the order of the effect table.
  static constexpr std::array<SoundEffect, 21> kEffects = {{
      {"WOpenFo", "a window or dialog opens", OpenWindow},
      {"WWrongs", "a refused move or a failure", Refused},
      {"WToMenK", "something arrived: a download or a message", Arrived},
      {"WTasoKo", "the cards have been dealt", Dealt},
      {"SDing00", "a card of the hand is selected", CardSelected},
      {"SDing0N", "the card is deselected", CardDeselected},
      {"WHodsDo", "a card is taken or discarded", CardMoved},
      {"SPoziti", "the take made the melds grow", MeldsGrew},
      {"SGGetKn", "the player can knock", CanKnock},
      {"SGKnock", "a knock", Knock},
      {"WNichya", "a dead deal", DeadDeal},
      {"WPlMore", "a gin bonus", GinBonus},
      {"WKoBadX", "the opponent scored the deal", OpponentScored},
      {"WKoGutX", "the player scored the deal", PlayerScored},
      {"WKoBads", "the opponent won the match", MatchLost},
      {"WKoGood", "the player won the match", MatchWon},
      {"WFiBest", "the best result of the cycle", CycleBest},
      {"WFiGood", "a result in the top ten", CycleGood},
      {"WFiBads", "a result outside the top ten", CycleOutOfTopTen},
      {"STimerA", "a second of a timed move passes", TimerTick},
      {"STimerB", "a second of the last seven passes", TimerUrgent},
  }};
  return kEffects;
}

Signal RenderEffect(const SoundEffect& effect) {
  Signal signal = effect.make();
  // Rings and reverb tails are cut where they are 40 dB down: below the
  // table's other sounds, and the files stay small.
  TrimTail(signal, 0.01, 0.08);
  // Loudness is levelled only after trimming, so the cut-off tail plays no part in the
  // measurement.
  NormaliseLoudness(signal);
  return signal;
}

}  // namespace brisknot::sounds

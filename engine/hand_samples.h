#pragma once

// Sample hands for measuring the analysis: uniformly random eleven-card hands,
// and meld-rich ones (from two suits, or from four or five consecutive ranks)
// where melds overlap in many ways.

#include <algorithm>
#include <random>
#include <vector>

#include "engine/deal_table.h"

namespace brisknot::engine::samples {

enum class HandKind { Random, MeldRich };

inline std::vector<engine::CardCode> CardPool(HandKind kind, std::mt19937& random) {
  using engine::MakeCard;
  std::vector<engine::CardCode> pool;
  if (kind == HandKind::Random) {
    for (int number = 1; number <= 52; ++number) pool.push_back(engine::CardFromNumber(number));
  } else if (random() % 2 == 0) {
    const int first = static_cast<int>(random() % 4);
    const int second = (first + 1 + static_cast<int>(random() % 3)) % 4;
    for (int rank = 1; rank <= 13; ++rank) {
      pool.push_back(MakeCard(rank, first));
      pool.push_back(MakeCard(rank, second));
    }
  } else {
    const int ranks = 4 + static_cast<int>(random() % 2);
    const int low = 1 + static_cast<int>(random() % (14 - ranks));
    for (int rank = low; rank < low + ranks; ++rank) {
      for (int suit = 0; suit < 4; ++suit) pool.push_back(MakeCard(rank, suit));
    }
  }
  return pool;
}

inline std::vector<engine::Hand> SampleHands(HandKind kind, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<engine::Hand> hands;
  for (int h = 0; h < count; ++h) {
    std::vector<engine::CardCode> pool = CardPool(kind, random);
    std::shuffle(pool.begin(), pool.end(), random);
    engine::Hand hand;
    for (int i = 0; i < engine::kHandSlots; ++i) {
      static_cast<engine::PlacedCard&>(hand.slots[i]) = engine::PlacedCard::Of(pool[i]);
    }
    hand.count = engine::kHandSlots;
    hands.push_back(hand);
  }
  return hands;
}

}  // namespace brisknot::engine::samples

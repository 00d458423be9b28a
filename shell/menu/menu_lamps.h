#pragma once

#include <array>

namespace brisknot::shell {

// Three lamps on each side picture, lit in a pattern that runs through six
// phases, one phase per main-loop tick. Values are pictures of the lamp strip:
// 0 off, 1 red, 2 orange, 3 yellow, 4 green, 5 blue.
inline constexpr int kLampPhases = 6;
inline constexpr int kLampsPerSide = 3;

struct LampOffset {
  int x;
  int y;
};
inline constexpr std::array<LampOffset, kLampsPerSide> kLampOffsets{{{16, 15}, {41, 1}, {66, 15}}};

using LampRow = std::array<int, kLampsPerSide>;
inline constexpr std::array<LampRow, kLampPhases> kLeftLamps{
    {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 0}, {5, 0, 1}}};
inline constexpr std::array<LampRow, kLampPhases> kRightLamps{
    {{2, 0, 3}, {1, 5, 0}, {0, 1, 4}, {5, 4, 1}, {4, 2, 5}, {3, 3, 2}}};

}  // namespace brisknot::shell

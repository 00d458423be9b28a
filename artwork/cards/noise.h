#pragma once

#include <cstdint>

// Deterministic smooth noise for procedural textures: the same seed always
// gives the same picture, on every machine.
namespace brisknot::cards_art {

// A pseudo-random value in [0, 1) for an integer lattice point.
float LatticeValue(int x, int y, std::uint32_t seed);

// Smoothly interpolated lattice values, in [0, 1).
float ValueNoise(float x, float y, std::uint32_t seed);

// Several octaves of ValueNoise, halving the size each time; in [0, 1).
float FractalNoise(float x, float y, int octaves, std::uint32_t seed);

}  // namespace brisknot::cards_art

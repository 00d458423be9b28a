/*
 * Hash-based value noise. LatticeValue hashes a lattice point and a seed to a number in [0, 1).
 * ValueNoise blends the four surrounding lattice values along smoothstep curves. FractalNoise sums
 * octaves of that noise at doubling frequency and halving weight. Only fixed-width integer and
 * float arithmetic is used, with no shared state.
 */
#include "artwork/cards/noise.h"

#include <cmath>

namespace brisknot::cards_art {
namespace {

// Alternating xor-shifts and multiplies spread every input bit over the output; unsigned overflow
// wraps by definition.
std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Smoothstep 3t² − 2t³ runs from 0 at t=0 to 1 at t=1 with zero slope at both ends, so
// neighbouring cells join without creases.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float LatticeValue(int x, int y, std::uint32_t seed) {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ Mix(static_cast<std::uint32_t>(y) + seed));
  // Keeps the top 24 bits and divides by 2^24. Floats hold 24-bit integers exactly, so the largest
  // value, (2^24 − 1)/2^24, stays below 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // The position inside the lattice cell, eased by Smooth before the two linear blends.
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float top = LatticeValue(ix, iy, seed) + tx * (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed));
  const float bottom =
      LatticeValue(ix, iy + 1, seed) + tx * (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed));
  return top + ty * (bottom - top);
}

// Weights run 1, 0.5, 0.25, and so on; dividing by their total, for example 1.75 for three
// octaves, keeps the result in [0, 1). Each octave offsets the seed by 101 so the octaves differ.
// octaves must be at least 1, otherwise the division is 0/0.
float FractalNoise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
  }
  return sum / total;
}

}  // namespace brisknot::cards_art

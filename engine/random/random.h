#pragma once
// The one random generator of the process, seeded once (from the system, or by `--seed` and tests)
// and shared by every draw, so two draws in the same instant never repeat each other.

#include <cstdint>

namespace engine::random {

// Restarts the sequence: after Seed(n) the same calls give the same values on every machine.
void Seed(std::uint32_t seed);
// The seed in use; the first draw or query without a Seed picks one from the system.
std::uint32_t CurrentSeed();

// 32 uniformly random bits.
std::uint32_t NextUInt32();

// An int in [minInclusive, maxExclusive). When min >= max nothing is drawn and min is the answer.
int Range(int minInclusive, int maxExclusive);
// A float between the two, both ends included (either order). A bound that is not a number gives `a`.
float Range(float a, float b);

// An int in [0, 2147483647), the key of a random ordering.
int NonNegative();

}  // namespace engine::random

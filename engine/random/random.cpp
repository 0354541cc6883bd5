#include "engine/random/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace engine::random {
namespace {

struct State {
  std::mt19937 engine;
  std::uint32_t seed = 0;
  bool seeded = false;
};

State& TheState() {
  static State state;
  if (!state.seeded) {
    state.seed = std::random_device{}();
    state.engine.seed(state.seed);
    state.seeded = true;
  }
  return state;
}

// Uniform in [0, span) without modulo bias; span must be at least 1. Written out rather than taken from
// <random>'s distributions so the sequence for a seed is the same with every standard library.
std::uint32_t Below(std::uint64_t span) {
  if (span > std::numeric_limits<std::uint32_t>::max()) return NextUInt32();
  const auto bound = static_cast<std::uint32_t>(span);
  const std::uint32_t rejectBelow = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
  std::uint32_t draw = NextUInt32();
  while (draw < rejectBelow) draw = NextUInt32();
  return draw % bound;
}

}  // namespace

void Seed(std::uint32_t seed) {
  State& state = TheState();
  state.seed = seed;
  state.engine.seed(seed);
}

std::uint32_t CurrentSeed() { return TheState().seed; }

std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(TheState().engine()); }

int Range(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Range(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return a;
  const double unit =
      static_cast<double>(NextUInt32()) / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
  const double value = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * unit;
  return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

int NonNegative() { return static_cast<int>(Below(std::numeric_limits<int>::max())); }

}  // namespace engine::random

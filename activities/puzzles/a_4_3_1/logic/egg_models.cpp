/*
 * Holds the table of egg places and draws model numbers at random. Both public draws end in
 * DrawModel and differ only in what they exclude: the models already used, or the held ones plus
 * the target.
 */
#include "activities/puzzles/a_4_3_1/logic/egg_models.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/random/shuffle.h"

namespace a_4_3_1::Logic {

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Model n - 1 is that model's places.
const std::array<std::vector<int>, kModelCount> kPatterns = {{
    {2, 5},
    {2, 4, 5},
    {0, 1, 2, 5},
    {0, 1, 2, 4, 5},
    {0, 1, 2, 3, 4},
    {0, 2, 5},
    {0, 3},
    {0, 3, 5},
    {0, 5},
    {0, 1, 2, 3},
}};

std::optional<int> DrawModel(int numberModels, const std::vector<int>& excluded) {
  // A negative count becomes 0, since casting it directly would give a huge unsigned number.
  const std::size_t count = numberModels > 0 ? static_cast<std::size_t>(numberModels) : 0;
  // Indexes start at 0 and models at 1, hence the + 1 here and in the result. With three models
  // and {1, 3} excluded, only index 1 is free, giving model 2.
  const auto pick = engine::random::PickFree(
      count, [&](std::size_t i) { return !Contains(excluded, static_cast<int>(i) + 1); });
  if (!pick) return std::nullopt;
  return static_cast<int>(*pick) + 1;
}

}  // namespace

std::vector<int> GetEggList(int model) {
  if (model < 1 || model > kModelCount) return {};
  return kPatterns[static_cast<std::size_t>(model - 1)];
}

std::optional<int> DrawTarget(int numberModels, const std::vector<int>& modelsUsed) {
  return DrawModel(numberModels, modelsUsed);
}

std::optional<int> DrawDistractor(int numberModels, int target, const std::vector<int>& held) {
  std::vector<int> excluded = held;
  excluded.push_back(target);
  return DrawModel(numberModels, excluded);
}

}  // namespace a_4_3_1::Logic

#pragma once
// The egg box patterns ("models", numbered from 1): which of a box's six places show an egg, and the
// draws of a turn: the model to match, among those not yet shown in the cycle, and the other boxes'
// models, each different from the model to match and from every model a box holds at that moment.
// Both draw once among the free models, so data with too few models ends the draw with none where a
// draw repeated until a free one came up would never end.

#include <optional>
#include <vector>

namespace a_4_3_1::Logic {

inline constexpr int kEggPlaces = 6;
inline constexpr int kModelCount = 10;

// The places (0 to 5) of a model's eggs, in increasing order; none for a number outside 1 to 10.
std::vector<int> GetEggList(int model);

// A model from 1 to `numberModels` not in `modelsUsed`; none when every one is used.
std::optional<int> DrawTarget(int numberModels, const std::vector<int>& modelsUsed);

// A model from 1 to `numberModels` other than `target` and every model in `held`; none when no such
// model exists.
std::optional<int> DrawDistractor(int numberModels, int target, const std::vector<int>& held);

}  // namespace a_4_3_1::Logic

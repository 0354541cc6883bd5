/*
 * Folds layer names or numbers into one 32-bit mask by OR-ing in a bit per entry, and turns a mask
 * back into text by testing its bits from 0 upward. Because of the OR, duplicates and order make
 * no difference, and an empty list gives 0.
 */
#include "foundation/extensions/layer_mask_extensions.h"

#include "engine/physics/layers.h"

namespace {
// The bit of a layer number as a 32-bit shift takes it: only the low five bits count.
std::uint32_t Bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
}  // namespace

LayerMaskExtensions::LayerMask LayerMaskExtensions::NamesToMask(std::span<const std::string_view> names) {
  LayerMask mask = 0;
  for (std::string_view name : names) mask |= Bit(engine::Layers::NameToLayer(name));
  return mask;
}

LayerMaskExtensions::LayerMask LayerMaskExtensions::LayerNumbersToMask(std::span<const int> numbers) {
  LayerMask mask = 0;
  for (int n : numbers) mask |= Bit(n);
  return mask;
}

std::vector<std::string> LayerMaskExtensions::MaskToNames(LayerMask mask) {
  std::vector<std::string> names;
  for (int layer = 0; layer < 32; ++layer) {
    if ((mask & Bit(layer)) == 0) continue;
    const std::string_view name = engine::Layers::LayerToName(layer);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

std::string LayerMaskExtensions::MaskToString(LayerMask mask, std::string_view delimiter) {
  std::string out;
  for (const std::string& name : MaskToNames(mask)) {
    // MaskToNames drops empty names, so out is empty only before the first one and no delimiter
    // leads or trails.
    if (!out.empty()) out += delimiter;
    out += name;
  }
  return out;
}

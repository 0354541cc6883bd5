#include "engine/physics/layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The built-in layers come first, the game's own from 8 on, as scene data expects them.
constexpr std::array<std::pair<int, std::string_view>, 3> kNames{{
    {Layers::kDefault, "Default"},
    {Layers::kUI, "UI"},
    {Layers::k2D, "2D"},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : kNames) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  for (const auto& [number, layerName] : kNames) {
    if (number == layer) return layerName;
  }
  return {};
}

}  // namespace engine

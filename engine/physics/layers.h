#pragma once
// The names of the 32 object layers (Object::layer) and the bit masks built from them, shared by
// the physics collision matrix, physics queries and camera culling.

#include <cstdint>
#include <string_view>

namespace engine {

struct Layers {
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  static constexpr int k2D = 8;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for an unnamed one or a number out of range.
  static std::string_view LayerToName(int layer);
  // The mask with only that layer's bit; 0 for a number out of range.
  static constexpr std::uint32_t Mask(int layer) {
    return layer >= 0 && layer < kCount ? (1u << static_cast<unsigned>(layer)) : 0u;
  }
};

}  // namespace engine

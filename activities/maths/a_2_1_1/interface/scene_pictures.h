#pragma once
// The pictures the notebooks scene shows, read with the scene from the activity's data folder. Widgets
// and frame animations hold pictures weakly, so the scene keeps its own here for as long as it lives.

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace a_2_1_1::Interface {

class ScenePictures : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_1.Interface.ScenePictures";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::TexturePtr> pictures;
};

}  // namespace a_2_1_1::Interface

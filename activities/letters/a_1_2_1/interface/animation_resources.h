#pragma once
// Gives the alphabet board's letter animations what the activity loads for them: each animation's
// picture and its sound, taken by resource id once the activity has loaded, in its language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"

namespace a_1_2_1::Logic {
class Activity_1_2_1;
class ItemAnimation;
}  // namespace a_1_2_1::Logic

namespace a_1_2_1::Interface {

// Sits on an active object (the animations themselves wait inactive until shown, so they cannot
// listen). Only the animations of the activity's language are given anything.
class AnimationResources : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Interface.AnimationResources";
  std::string_view TypeName() const override { return kTypeName; }

  struct Entry {
    std::string locale;  // the language the animation belongs to
    engine::Handle<Logic::ItemAnimation> animation;
    engine::Handle<engine::UITexture> picture;
    std::string textureId;  // the picture, in the activity's textures
    std::string audioId;    // the animation's sound, in the activity's clips; empty for none
  };

  // Scene values.
  engine::Handle<Logic::Activity_1_2_1> activity;
  std::vector<Entry> entries;

  // Hands the loaded picture and clip to every animation of the activity's language.
  void Apply();

 protected:
  void Awake() override;

 private:
  engine::ScopedConnection loaded_;
};

}  // namespace a_1_2_1::Interface

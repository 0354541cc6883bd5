#pragma once
// One letter's animation on the alphabet board: a scene object that plays while it is active (its
// picture pops in and its motion clip runs from the start), with an optional sound of its own.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace a_1_2_1::Logic {

// The motion is the object's engine::Animation, when it has one; this component restarts it each time
// the object is activated, so every tap shows the animation from its beginning.
class ItemAnimation : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Logic.ItemAnimation";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kPopTime = 0.35f;
  static constexpr float kPopStartScale = 0.4f;

  // Scene value: played by the activity beside the animation; may be empty.
  std::shared_ptr<engine::AudioClip> audioClip;

  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace a_1_2_1::Logic

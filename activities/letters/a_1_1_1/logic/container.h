#pragma once
// The group of bubbles on screen: it makes the picture and decorative bubbles from their templates,
// brings a group up from below the screen with its bubbling sound, and sends it up and away.

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"

namespace a_1_1_1::Logic {

class Activity_1_1_1;

class Container : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_1.Logic.Container";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kRiseTime = 4;

  // Scene values.
  engine::Handle<Activity_1_1_1> activity;
  float audioDelay = 0.5f;
  engine::Prefab templateBubble;
  engine::Prefab templateMiddleBubble;
  engine::Handle<engine::AudioSource> audioSource;

  // Six picture bubbles and six decorative ones, children of the container, in the activity's lists.
  void CreateBubbles();
  void MiddleCreateBubbles();
  // From a screen's height below to its place in 4 s, the bubbling sound audioDelay later.
  void Show();
  // A screen's height up in 4 s, then the next group.
  void MoveBubblesUp();
  void SelectNextGroup();
  // The screen's height in UI units.
  float ScreenHeight() const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Routine WaitAudio(float seconds);
};

}  // namespace a_1_1_1::Logic

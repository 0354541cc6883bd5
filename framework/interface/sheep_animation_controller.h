#pragma once
// The frame animations of one character, gathered from its object and played by number: animation 0
// may be a celebration and 1 a sad face, as each activity numbers them.
// Its name is the logic's, but it drives texture widgets, so it lives with them: logic sits below them.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_texture_animation.h"

namespace Common::Logic {

// The animations are independent: playing one leaves the others as they are, so a caller that wants
// one at a time stops them all first. An id that none of them has does nothing and logs a warning.
class SheepAnimationController : public engine::Cloneable<SheepAnimationController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.SheepAnimationController";
  std::string_view TypeName() const override { return kTypeName; }

  using UITextureAnimation = Common::Interface::UITextureAnimation;

  // Every animation on the same object, found at creation.
  std::vector<engine::Handle<UITextureAnimation>> animations;

  // The first animation with that id, or none.
  UITextureAnimation* Get(int id) const;
  bool IsPlaying(int id) const;
  // Plays that animation's own pictures; with reset it first goes back to its first picture.
  void Play(int id, bool reset, bool applyTexture);
  void Pause(int id);
  void Stop(int id, bool applyTexture);
  // Every animation, in list order.
  void Stop(bool applyTexture);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(animations); }

 protected:
  void Awake() override;

 private:
  UITextureAnimation* Find(int id) const;
};

}  // namespace Common::Logic

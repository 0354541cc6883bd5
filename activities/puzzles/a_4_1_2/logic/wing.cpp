/*
 * Keeps a wing's pattern number and its picture in step, and runs the flap. A tap arrives as the
 * message "OnClick", plays the clip and goes through NextWing to SetTextureId, which stores the
 * number and asks the activity for the texture. MoveWing starts a flap that has no end, so
 * StopWing has to follow it.
 */
#include "activities/puzzles/a_4_1_2/logic/wing.h"

#include <string>

#include "activities/puzzles/a_4_1_2/logic/activity_4_1_2.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_4_1_2::Logic {

const engine::MessageTable& Wing::Messages() const {
  // Built once, on the first call, from the base class's messages plus the tap.
  static const engine::MessageTable table =
      engine::MessageTable::For<Wing>(Behaviour::Messages(), {{"OnClick", &Wing::OnClick}});
  return table;
}

void Wing::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(textureScale);
  visitor(wingCollider);
  visitor(textureImage);
}

void Wing::SetTextureId(int id) {
  textureId = id;
  const Activity_4_1_2* owner = activity.Get();
  if (auto* image = textureImage.Get(); image != nullptr && owner != nullptr) {
    image->SetMainTexture(owner->Texture(std::to_string(id)));
    // Named by what it shows, so the pattern of a wing can be read from outside ("Pattern_3").
    image->object().SetName("Pattern_" + std::to_string(id));
  }
}

void Wing::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && tapClip) {
    source->PlayOneShot(tapClip);
  }
  NextWing();
}

void Wing::NextWing() {
  const Activity_4_1_2* owner = activity.Get();
  const int count = owner != nullptr ? owner->NumberWings() : 0;
  // With a count of 5, 4 steps to 5 and 5 to 1; without an activity the count is 0 and a positive
  // number goes to 1.
  SetTextureId(textureId >= count ? 1 : textureId + 1);
}

void Wing::ChangeColliderState(bool state) {
  if (auto* collider = wingCollider.Get()) collider->SetEnabled(state);
}

void Wing::MoveWing() {
  engine::Object* scale = textureScale.Get();
  if (scale == nullptr) return;
  engine::Tween::To(scale->transform(), engine::Prop::LocalScale, engine::Vec3{kFlapScale, 1, 1}, kFlapTime)
      .Ease(engine::Ease::OutQuad)
      .Loops(-1, engine::LoopType::Yoyo);
}

void Wing::StopWing() {
  engine::Object* scale = textureScale.Get();
  if (scale == nullptr) return;
  // Killing the tween leaves the scale wherever the flap was, say 0.7, hence the explicit return
  // to 1.
  engine::Tween::KillAll(scale->transform());
  scale->transform().SetLocalScale({1, 1, 1});
}

}  // namespace a_4_1_2::Logic

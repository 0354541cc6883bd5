#pragma once
// One wing of the butterfly: it shows a pattern number, steps to the next on a tap, and flaps by
// squeezing its picture towards the body.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"

namespace a_4_1_2::Logic {

class Activity_4_1_2;

class Wing : public engine::Cloneable<Wing, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_2.Logic.Wing";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFlapTime = 0.08f;
  static constexpr float kFlapScale = 0.5f;

  // Scene values.
  engine::Handle<Activity_4_1_2> activity;
  engine::Handle<engine::Object> textureScale;  // its transform flaps
  engine::Handle<engine::Collider2D> wingCollider;
  engine::Handle<engine::UITexture> textureImage;
  std::shared_ptr<engine::AudioClip> tapClip;

  int TextureId() const { return textureId; }
  // Shows pattern `id`: the activity's texture of that number.
  void SetTextureId(int id);

  void OnClick();
  // The next pattern, back to 1 after the last.
  void NextWing();
  void ChangeColliderState(bool state);
  void MoveWing();
  void StopWing();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  int textureId = 1;
};

}  // namespace a_4_1_2::Logic

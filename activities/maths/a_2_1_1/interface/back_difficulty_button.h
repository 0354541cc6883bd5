#pragma once
// The back button of the notebooks activity: it leads from the notebooks back to the difficulty
// tiles, with its click sound.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_2_1_1::Logic {
class Activity_2_1_1;
}

namespace a_2_1_1::Interface {

// Its object carries an audio source and the button's 2D box collider; the activity switches the
// collider while an answer is pending and while the panels change.
class BackDifficultyButton : public engine::Cloneable<BackDifficultyButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_1.Interface.BackDifficultyButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Logic::Activity_2_1_1> activity;
  std::shared_ptr<engine::AudioClip> click;
  engine::Handle<engine::BoxCollider2D> buttonCollider;

  bool ColliderEnabled() const;
  void SetColliderEnabled(bool enabled);

  // The toolkit's click: the click sound, then the activity goes back to the tiles.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_2_1_1::Interface

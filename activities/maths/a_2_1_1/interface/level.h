#pragma once
// A difficulty tile of the notebooks activity: a tap chooses its difficulty, which deals the notebooks
// within that difficulty's page limit, and plays the tile's select sound.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_2_1_1::Logic {
class Activity_2_1_1;
}

namespace a_2_1_1::Interface {

// Its object carries an audio source and the tile's 2D box collider.
class Level : public engine::Cloneable<Level, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_1.Interface.Level";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Logic::Activity_2_1_1> activity;
  int difficulty = 1;  // 1-based
  std::shared_ptr<engine::AudioClip> select;
  engine::Handle<engine::BoxCollider2D> difCollider;

  int Difficulty() const { return difficulty; }
  bool ColliderEnabled() const;
  void SetColliderEnabled(bool enabled);

  // The toolkit's click: the activity takes the difficulty, then the select sound plays.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_2_1_1::Interface

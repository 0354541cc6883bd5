#pragma once
// One vowel button of the projector: a tap says the vowel's name, then has it judged; its own audio
// source says the name at first and the right or wrong sound after each judgement.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_1_2::Interface {

class VowelsController;

class Vowel : public engine::Cloneable<Vowel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_2.Interface.Vowel";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::Collider2D> collider2d;
  engine::Handle<engine::Object> wrong;
  int vowelId = 1;
  std::shared_ptr<engine::AudioClip> OK;
  std::shared_ptr<engine::AudioClip> NO_OK;

  // Set by the controller.
  engine::Handle<VowelsController> vowelsController;

  engine::Event<Vowel&> OnVowelClick;

  engine::AudioSource* Locution() const { return locution.Get(); }
  engine::UISprite* Sprite() const { return sprite.Get(); }
  bool ColliderEnabled() const;
  void SetColliderEnabled(bool enabled);

  // A tap: ignored while another vowel is being judged; else the name, then the judgement once the
  // name has been said.
  void OnClick();
  // Once per visit, on the first picture: its hint shows when it is the right vowel.
  void SetTutorialItem(bool right);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine CheckVowel(float wait);

  engine::Handle<engine::AudioSource> locution;
  bool tutorialInitialized = false;
};

}  // namespace a_1_1_2::Interface

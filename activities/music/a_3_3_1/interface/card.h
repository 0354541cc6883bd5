#pragma once
// A card of the sound memory. A tap turns it (it shrinks to its edge and grows back showing its other
// face) and plays its fragment on the activity's fragment source; a found pair spins away. A card
// that is turning or already face up takes no tap, so one card can never make a pair with itself.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_3_3_1::Logic {
class Activity_3_3_1;
}  // namespace a_3_3_1::Logic

namespace a_3_3_1::Interface {

// On an object with a widget (whose scale turns the card and whose alpha dims it) and a 2D collider.
class Card : public engine::Cloneable<Card, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_1.Interface.Card";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kAnimTime = 0.25f;
  static constexpr float kHideTime = 0.5f;
  static constexpr float kDimmed = 0.5f;
  static constexpr std::string_view kSelectedIcon = "interfaz_sound";
  static constexpr std::string_view kNoSelectedIcon = "interfaz_sound_03";

  // Scene values.
  engine::Handle<Logic::Activity_3_3_1> activity;
  engine::Handle<engine::UISprite> icon;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<Card&> OnCardSelected;
  // The open pair's pending outcome.
  bool MarkToHide = false;
  bool MarkToTurn = false;

  int Identifier() const { return identifier; }
  bool Turned() const { return turned; }
  bool Turning() const { return turning; }
  bool Hidden() const { return hidden; }
  const std::shared_ptr<engine::AudioClip>& FragmentClip() const { return clip; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool ColliderEnabled() const;

  virtual void ResetCard();
  void SetCard(int id, std::shared_ptr<engine::AudioClip> fragment);
  // The toolkit's click.
  void OnClick();
  void Turn();
  engine::TweenRef Shrink();
  engine::TweenRef Enlarge();
  void CompleteShrink();
  void EnlargeShrink();
  // Spins away: two whole turns while it shrinks to nothing, then its object is switched off.
  void Hide();
  void EnableCollider(bool enabled);
  // Bright (alpha 1) or dimmed, at once.
  void Lighten(bool value);
  // Its fragment on the activity's fragment source, from the start.
  void Play();
  void Stop();
  // The length of the clip on the fragment source now.
  float AudioLength() const;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  int identifier = 0;
  std::shared_ptr<engine::AudioClip> clip;
  bool turned = false;
  // From the start of a turn to its end; `turned` changes only then.
  bool turning = false;
  bool hidden = false;
  engine::Handle<engine::UIWidget> widget;
};

}  // namespace a_3_3_1::Interface

#pragma once
// The cards of the words-and-faces memory. A press switches the card's collider off, plays its click
// and, once the click has sounded, turns it: it shrinks to its edge and grows back showing its other
// side. A word card speaks its feeling as it turns up; a face card shows its face.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_2_3::Interface {

// On an object with a plain widget (whose alpha dims the card), a 2D collider and an audio source.
class Card : public engine::Behaviour {
 public:
  static constexpr float kHalfTurnTime = 0.25f;
  static constexpr float kHideTime = 0.5f;
  static constexpr float kDimmed = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Color noSelectedColor = engine::Color::White();
  engine::Color selectedColor = engine::Color::White();
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  int Identifier() const { return identifier; }
  bool Hidden() const { return hidden; }
  bool Turned() const { return turned; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool ColliderEnabled() const;

  virtual void ResetCard();
  // The toolkit's click.
  virtual void OnClick();
  virtual void Turn();
  // Spins away and goes.
  void Hide();
  void EnableCollider(bool enabled);
  // Bright (alpha 1) or dimmed.
  void Lighten(bool value);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  Card() = default;
  Card(const Card&) = default;
  void Awake() override;
  // The middle of a turn, the card on its edge: the other side shows.
  virtual void CompleteShrink() = 0;

  int identifier = 0;
  bool turned = false;
  bool hidden = false;
  engine::Handle<engine::UIWidget> widget;

 private:
  engine::Routine TurnAfterClick(float delay);
};

class AudioCard : public engine::Cloneable<AudioCard, Card> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_3.Interface.AudioCard";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  std::shared_ptr<engine::AudioClip> clickClip;

  engine::Event<AudioCard&> OnAudioSelected;

  const std::shared_ptr<engine::AudioClip>& WordClip() const { return wordClip; }
  void SetCard(int id, std::shared_ptr<engine::AudioClip> clip);
  void ResetCard() override;
  void OnClick() override;

  const engine::MessageTable& Messages() const override;

 protected:
  void CompleteShrink() override;

 private:
  std::shared_ptr<engine::AudioClip> wordClip;
};

class FaceCard : public engine::Cloneable<FaceCard, Card> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_3.Interface.FaceCard";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UITexture> face;
  engine::Handle<engine::UISprite> icon;

  engine::Event<FaceCard&> OnFaceSelected;

  bool FaceShown() const;
  void SetCard(int id, const engine::TexturePtr& texture);
  void ResetCard() override;
  void OnClick() override;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void CompleteShrink() override;
};

}  // namespace a_6_2_3::Interface

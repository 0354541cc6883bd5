#pragma once
// The cards of the pairs game: a word card shows its word when turned over, a sound card speaks its
// word. Both hold a pair number (0: none yet), take taps through their collider and tell the activity
// when tapped; a matched card takes no more taps.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_3_1::Interface {

class CardController : public engine::Behaviour {
 public:
  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UISprite> spriteCard;
  engine::Color cardNoSelected = engine::Color::White();
  engine::Color cardSelected = engine::Color::White();

  engine::Event<CardController&> OnSelected;

  int Id() const { return id; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  // The pair numbers found, shared by every card of the scene.
  static std::vector<int>& PairsMatched();
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void OnClick();
  virtual void ResetCard();
  virtual void ChangeCard();
  void ChangeToNoSelected();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  virtual void HideFace() {}

  int id = 0;
};

class WordCard : public engine::Cloneable<WordCard, CardController> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.WordCard";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Common::Interface::UIMultipleLabel> labelCard;
  engine::Color labelColor = engine::Color::Black();

  std::string Text() const;
  void SetText(std::string_view text);
  void SetColor(engine::Color color);
  bool Showing() const;
  // The word and its pair number; pair 1's card shows its hint and is the one card that takes taps.
  void SetCard(std::string_view text, int index);
  void ResetCard() override;
  void ChangeCard() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void HideFace() override;
};

class AudioCard : public engine::Cloneable<AudioCard, CardController> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.AudioCard";
  std::string_view TypeName() const override { return kTypeName; }

  void SetCard(std::shared_ptr<engine::AudioClip> clip, int index);
  void ChangeCard() override;
  engine::AudioSource* Source() const;
};

}  // namespace a_1_3_1::Interface

#pragma once
// One card of memory pairs: face down it shows the back; a tap turns it up (its scale x goes to 0,
// the face appears mirrored and the scale goes on to -1, so the picture reads the right way) and hands
// it to the cards controller, which compares it with the other card of the try.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_texture.h"

namespace a_5_2_1::Logic {

class CardsController;

// On an object with a texture widget (showing the back) and a 2D collider.
class Card : public engine::Cloneable<Card, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.Card";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float autoFlipTime = 2;
  float flipTime = 0.5f;
  float hideTime = 1;
  std::shared_ptr<engine::AudioClip> clip;         // turning up
  std::shared_ptr<engine::AudioClip> disappearFx;  // vanishing
  bool hide = true;                                // whether a matched card vanishes

  engine::Event<Card&> OnFlipDown;
  engine::Event<Card&> OnHide;

  // Cards turned up in the current try, shared by every card.
  static int cardsUpCounter;

  int Id() const { return id; }
  bool IsEnabled() const { return isEnabled; }
  // Also switches the collider, so a card that takes no taps lets them through.
  void SetEnabled(bool enabled);
  bool IsFliping() const { return isFliping; }
  bool Matched() const { return matched; }
  // Lying face down and still in play: the only cards that may be given back to the child.
  bool FaceDownInPlay() const { return !isFliping && !matched; }
  const engine::TexturePtr& Picture() const { return picture; }

  void Init(int cardId, engine::TexturePtr face);
  void MarkMatched() { matched = true; }

  // The toolkit's click.
  void OnClick();
  void FlipCardUp();
  void FlipCardDown();
  void Hide();
  void AutoFlip();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void FlipUp();
  void FlipDown();
  engine::Routine AutoFlipDown();
  CardsController* Controller();
  void Show(const engine::TexturePtr& texture, bool mirrored);

  int id = 0;
  engine::TexturePtr picture;
  engine::TexturePtr defaultPicture;
  engine::Handle<engine::UITexture> widget;
  engine::Handle<engine::AudioSource> aSource;
  engine::Handle<CardsController> cardsController;
  bool isEnabled = true;
  bool isFliping = false;
  bool matched = false;
};

}  // namespace a_5_2_1::Logic

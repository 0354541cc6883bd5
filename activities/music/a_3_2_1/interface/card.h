#pragma once
// The cards of the instrument sound pairs. A tap switches the card's collider off and turns it: it
// shrinks to its edge and grows back showing its other side. A sound card plays its instrument as it
// turns up, cut after three seconds; a picture card shows its instrument. A judged card is framed.

#include <functional>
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

namespace a_3_2_1::Interface {

// On an object with a plain widget (whose alpha dims the card) and a 2D collider.
class Card : public engine::Behaviour {
 public:
  static constexpr float kAnimTime = 0.25f;
  static constexpr float kDimmed = 0.5f;
  static constexpr std::string_view kSelectedSprite = "interfaz_box";

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> frame;
  engine::Color okColor{0.25f, 0.80f, 0.30f, 1};
  engine::Color wrongColor{0.90f, 0.20f, 0.20f, 1};
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  int Identifier() const { return identifier; }
  bool Turned() const { return turned; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool ColliderEnabled() const;
  bool FrameShown() const;

  virtual void ResetCard();
  // The toolkit's click.
  virtual void OnClick();
  void Turn();
  void EnableCollider(bool enabled);
  // The frame in the right (true) or the wrong colour, shown.
  void SetOk(bool enabled);
  // Bright (alpha 1) or dimmed.
  void Lighten(bool value);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  Card() = default;
  Card(const Card&) = default;
  void Awake() override;
  // The middle of a turn, the card on its edge: the other side shows.
  virtual void CompleteShrink() = 0;
  void ShowFrame(bool shown);

  int identifier = 0;
  bool turned = false;
  engine::Handle<engine::UIWidget> widget;
};

// Also on an audio source, which plays the instrument.
class AudioCard : public engine::Cloneable<AudioCard, Card> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_1.Interface.AudioCard";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kPlayTime = 3.0f;
  static constexpr std::string_view kNoSelectedSprite = "interfaz_box_blue";

  // Called when the three seconds of a turn are over and the instrument has stopped.
  std::function<void()> onStopped;

  engine::Event<AudioCard&> OnAudioSelected;

  bool IsPlaying() const { return isPlaying; }
  const std::shared_ptr<engine::AudioClip>& InstrumentClip() const { return instrumentClip; }
  void SetCard(int id, std::shared_ptr<engine::AudioClip> clip);
  // The clip from its start.
  void Playing();
  void StopPlaying();
  float AudioLength() const;
  void ResetCard() override;
  void OnClick() override;

  const engine::MessageTable& Messages() const override;

 protected:
  void CompleteShrink() override;

 private:
  engine::Routine StopInstrument();

  std::shared_ptr<engine::AudioClip> instrumentClip;
  bool isPlaying = false;
};

class ImageCard : public engine::Cloneable<ImageCard, Card> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_1.Interface.ImageCard";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr std::string_view kNoSelectedSprite = "interfaz_box_green";

  // Scene values: the picture, and the back's circle and icon.
  engine::Handle<engine::UITexture> image;
  engine::Handle<engine::UISprite> circle;
  engine::Handle<engine::UISprite> icon;

  engine::Event<ImageCard&> OnImageSelected;

  bool ImageShown() const;
  void SetCard(int id, const engine::TexturePtr& texture);
  void ResetCard() override;
  void OnClick() override;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void CompleteShrink() override;

 private:
  void ShowBack(bool back);
};

}  // namespace a_3_2_1::Interface

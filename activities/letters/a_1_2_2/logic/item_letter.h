#pragma once
// A letter slot of the labyrinth: its letter on a tile, a trigger the sheep walks into, a hint arrow
// for the tutorial. Picked up, it sounds, flies to the target-letter box and empties there.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_2_2::Logic {

class ItemLetter : public engine::Cloneable<ItemLetter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.ItemLetter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kFontSize = 38;
  // How fast a picked-up letter flies to the box, UI units a second.
  static constexpr float kFlySpeed = 1500;
  static constexpr float kBlinkTime = 0.5f;

  // Scene values.
  engine::Handle<engine::Object> blinkTarget;
  engine::Handle<engine::UILabel> textUI;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::Object> currentLetterContainer;

  const std::string& Text() const { return text; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  engine::Vec3 InitPosition() const { return initPosition; }
  bool Takes() const;

  // Shows the letter and takes the sheep again.
  void Init(std::string_view letter);
  // Picked up: no more contacts, the sound, no blink, and the flight to the box a frame later.
  void Hide();
  // Grows to `size` and back every half second, `loops` passes (-1: endless); nothing while it blinks.
  void Blink(float size, int loops);
  void StopBlink(bool resetTransform);
  bool IsBlinking();
  // Back at its place, at scale 1.
  void ResetLetterPosition();
  void HideTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine DelayTween();

  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::Collider2D> letterCollider;
  engine::Vec3 initPosition;
  std::string text;
};

}  // namespace a_1_2_2::Logic

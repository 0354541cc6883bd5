#pragma once
// A place on the floor with a letter the sheep may walk onto. Each word puts it back at its place, a
// few units off at random, with a new letter; the right letter flies up into its header slot, fades
// there and lets the slot show its letter.

#include <string>
#include <string_view>

#include "activities/letters/a_1_3_2/logic/item_letter.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_3_2::Logic {

// Its object is named "Floor Letter": the sheep knows floor letters by that name.
class FloorLetter : public engine::Cloneable<FloorLetter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.FloorLetter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kObjectName = "Floor Letter";
  // How fast a right letter flies to its slot, UI units a second.
  static constexpr float kFlySpeed = 1500;
  static constexpr float kPlaceTime = 0.5f;
  // A flying letter is drawn this much above its resting depth, over the header's slots.
  static constexpr int kFlightDepth = 30;

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UILabel> floorLabel;
  int randomUnits = 10;

  const std::string& Letter() const { return letter; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  engine::Vec3 InitPosition() const { return initPosition; }
  bool Takes() const;

  void SetLabel(std::string_view text);
  void RandomizePosition();
  void MoveToHeader(ItemLetter& slot);
  void AnimateAlpha(float alpha, float time, bool showItemLetter);
  void PlaySuccesSound();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string letter;
  engine::Vec3 initPosition;
  bool placed = false;
  int restDepth = 0;
  engine::Handle<engine::Collider2D> boxCollider;
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<ItemLetter> itemLetter;
};

}  // namespace a_1_3_2::Logic

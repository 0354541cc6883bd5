#pragma once
// The creator that deals the pictures one at a time: a press hands the child the picture now offered;
// each placement offers the next, sliding in, until every picture is placed, when the sheep turns
// happy, the pop-up shows and the activity counts as completed.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_draggable_creator.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_7_3_1::Logic {

// Its pool size, itemMaxCount, is N: the pictures dealt, N of the ids 1 to 2N.
class ItemsCreator : public engine::Cloneable<ItemsCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_7_3_1.Logic.ItemsCreator";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kShowTime = 0.5f;
  static constexpr float kTextAnimTime = 1.f;

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  float startPosY = 200;
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<engine::Object> sheepIdle;
  engine::Handle<engine::Object> sheepHappy;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPress;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemDrop;

  // Raised at each placement.
  engine::Event<ItemsCreator&> OnDropped;

  int ItemCount() const { return itemMaxCount; }
  const std::vector<int>& RandomIds() const { return randomIds; }
  int CurrentItemIndex() const { return currentItemIndex; }
  const engine::TexturePtr& CurrentTexture() const { return currentTexture; }

  // N distinct ids from 1 to 2N in a random order.
  static std::vector<int> GetRandomIds(int count);

  // The first picture offered; false (with a log line naming the missing picture) when the data
  // lacks one of the dealt pictures.
  bool Init();
  // Nothing to hand out once every picture is placed.
  engine::Transform* Create() override;
  // A picture was placed: the next, or the end.
  void Advance();
  // A miss: the same picture shows again.
  void DoReset();
  // The offered picture slides into place.
  void Show();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::TexturePtr PictureAt(int index) const;
  void Offer();

  std::vector<int> randomIds;
  int currentItemIndex = 0;
  engine::TexturePtr currentTexture;
  bool tutorialItemShown = false;
  engine::TweenRef slide_;
};

}  // namespace a_7_3_1::Logic

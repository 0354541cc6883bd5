#pragma once
// The palette: one tile per instrument in a scroll view, and two arrows that scroll it while held, by
// `offset` every frame between 0 and a quarter, the view's drag amount being that times `speed`.

#include <string_view>

#include "activities/music/a_3_2_2/logic/music_item_creator.h"
#include "activities/music/a_3_2_2/logic/slider_button.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_3_2_2::Logic {

class Activity_3_2_2;

class MusicItemsPooleable : public PooleableTypedBehaviour<MusicItemCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.MusicItemsPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float rightLimit = 0.25f;
  static constexpr std::string_view kCheckMovement = "CheckMovement";

  // Scene values.
  engine::Handle<Activity_3_2_2> activity;
  engine::Handle<SliderButton> prevButton;
  engine::Handle<SliderButton> nextButton;
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<engine::UIScrollView> scrollView;
  engine::Handle<engine::Object> draggablesContainer;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPress;
  float offset = 0.05f;
  float speed = 4;

  Activity_3_2_2* Activity() const;
  Common::Interface::UITutorialItem* TutorialItemPress() const { return tutorialItemPress.Get(); }
  engine::Object* DraggablesContainer() const { return draggablesContainer.Get(); }
  float CurrentScrollAmount() const { return currentScrollAmount; }

  // One tile per instrument of the data, the press hint shown.
  void Init();
  void ToggleAll(bool enabled);
  void EnableArrows(bool enabled);
  void OnButtonPrev(engine::Object& sender, bool pressed);
  void OnButtonNext(engine::Object& sender, bool pressed);
  void Rewind();
  void Forward();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CheckMovement(int sign);
  engine::Routine DelayReposition();

  float currentScrollAmount = 0;
  engine::ScopedConnection prevPress_;
  engine::ScopedConnection nextPress_;
};

}  // namespace a_3_2_2::Logic

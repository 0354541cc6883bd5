/*
 * Holds the clip buttons of both columns back until the child may start. Once the activity has
 * loaded, it gathers the buttons, turns them off and starts a short wait; after that, Update
 * checks on each frame whether the tutorial panel has faded. When it has, the buttons go on, the
 * hint shows, and canDrag keeps the step from running twice.
 */
#include "activities/maths/a_2_1_3/logic/activity_2_1_3.h"

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "engine/scene/object.h"

namespace a_2_1_3::Logic {

namespace {

std::vector<engine::Handle<Interface::UIAnimButton>> ButtonsUnder(const engine::UIGrid* grid) {
  std::vector<engine::Handle<Interface::UIAnimButton>> out;
  if (grid == nullptr) return out;
  for (auto* button : grid->object().GetComponentsInChildren<Interface::UIAnimButton>())
    out.emplace_back(button);
  return out;
}

}  // namespace

void Activity_2_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(leftGrid);
  visitor(rightGrid);
  visitor(tutorialPanel);
  visitor(tutorialItem);
  visitor(leftbuttons);
  visitor(rightbuttons);
}

void Activity_2_1_3::Awake() {
  Activity::Awake();
  dataLoaded = false;
  // Every visit's copies draw from the bottom again.
  Interface::UIAnimDraggable::currentDepth = Interface::UIAnimDraggable::defaultDepth;
}

void Activity_2_1_3::OnActivityLoaded() {
  leftbuttons = ButtonsUnder(leftGrid.Get());
  rightbuttons = ButtonsUnder(rightGrid.Get());
  // The lists have to be filled first, since SetButtons walks them.
  SetButtons(false);
  StartCoroutine(Wait());
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

engine::Routine Activity_2_1_3::Wait() {
  co_await engine::WaitSeconds(kWaitTime);
  canDrag = false;
  dataLoaded = true;
}

void Activity_2_1_3::Update() {
  if (!dataLoaded || canDrag) return;
  const engine::UIWidget* panel = tutorialPanel.Get();
  // At an alpha of 0.02 the wait goes on, at 0.01 it is over, so the fade need not reach exactly
  // zero.
  if (panel != nullptr && panel->finalAlpha() > kGoneAlpha) return;
  canDrag = true;
  SetButtons(true);
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void Activity_2_1_3::SetButtons(bool enabled) {
  for (const auto* list : {&leftbuttons, &rightbuttons}) {
    for (const auto& handle : *list) {
      if (auto* button = handle.Get()) button->SetIsEnabled(enabled);
    }
  }
}

}  // namespace a_2_1_3::Logic

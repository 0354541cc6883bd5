/*
 * Hands out a band when a palette slot is pressed and passes its drop on to the activity. Create
 * takes a band from the base class, gives it the slot's size and colour and listens for its drop;
 * OnDropped then puts the band under the child's hand and reports to the activity. A slot whose
 * collider is off gives nothing.
 */
#include "activities/puzzles/a_4_1_3/logic/rubber_creator.h"

#include "activities/puzzles/a_4_1_3/logic/activity_4_1_3.h"
#include "activities/puzzles/a_4_1_3/logic/hand.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_draggable.h"
#include "engine/ui/ui_camera.h"
#include "foundation/ui/ui_camera_extensions.h"

namespace a_4_1_3::Logic {

void RubberCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(activity);
  visitor(rubber);
}

void RubberCreator::Awake() {
  rubber = object().GetComponent<Rubber>();
  UIDraggableCreator::Awake();
}

engine::Transform* RubberCreator::Create() {
  const Rubber* own = rubber.Get();
  if (own == nullptr || !own->IsEnabled()) return nullptr;
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  if (auto* band = item->object().GetComponent<RubberDraggable>()) {
    // Init must come before Connect: it clears the band's listeners, so a band taken again reports
    // each drop once, and only to the slot that took it last.
    band->Init(own->Size(), own->Color());
    // A handle, since the band's listener may outlast this slot.
    const engine::Handle<RubberCreator> self(this);
    band->OnDropped.Connect([self](RubberDraggable& sender) {
      if (RubberCreator* creator = self.Get()) creator->OnDropped(sender);
    });
  }
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  if (Activity_4_1_3* game = activity.Get()) game->Pressed();
  return item;
}

void RubberCreator::OnDropped(RubberDraggable& sender) {
  Activity_4_1_3* game = activity.Get();
  if (game == nullptr) return;
  // It travels with the child's hand as the hand slides.
  if (Hand* hand = game->HandRight()) sender.transform().SetParent(&hand->transform());
  game->Dropped();
}

}  // namespace a_4_1_3::Logic

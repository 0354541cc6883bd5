/*
 * Sets up the instruction buttons and keeps saving closed until a picture has been placed. Start()
 * switches the save button off, and OnActivityLoaded() hands out the two clips, starts the dealing
 * and listens for drops, the first of which switches saving on.
 */
#include "activities/creative/a_7_3_1/logic/activity_7_3_1.h"

#include "framework/interface/game_feedback.h"

namespace a_7_3_1::Logic {

using Common::Interface::UIGallerySaveButton;

void Activity_7_3_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(locutionButton1);
  visitor(locutionButton2);
  visitor(creator);
  visitor(gallerySaveButton);
}

void Activity_7_3_1::Start() {
  Activity::Start();
  UIGallerySaveButton* save = gallerySaveButton.Get();
  if (save == nullptr) return;
  // An initialised button can be disabled at once; otherwise the disabling waits for its
  // OnInitialized event.
  if (save->Initialized()) {
    save->SetIsEnabled(false);
    return;
  }
  const engine::Handle<Activity_7_3_1> self(this);
  saveInitialized_ = save->OnInitialized.Connect([self](UIGallerySaveButton& sender) {
    // Disconnecting makes this run once, so a repeated event cannot switch saving off again after
    // a picture is in.
    if (auto* activity = self.Get()) activity->saveInitialized_.Disconnect();
    sender.SetIsEnabled(false);
  });
}

void Activity_7_3_1::OnActivityLoaded() {
  int index = 1;
  for (auto* button : {locutionButton1.Get(), locutionButton2.Get()}) {
    if (button != nullptr) {
      button->SetIsEnabled(true);
      button->SetClip(Audio(index == 1 ? "1" : "2"));
    }
    ++index;
  }
  ItemsCreator* dealer = creator.Get();
  if (dealer == nullptr) return;
  if (!dealer->Init()) {
    Common::Logic::LeaveUnplayable("a_7_3_1: the pictures to deal are missing from config.xml");
    return;
  }
  const engine::Handle<Activity_7_3_1> self(this);
  dropped_ = dealer->OnDropped.Connect([self](ItemsCreator&) {
    Activity_7_3_1* activity = self.Get();
    UIGallerySaveButton* save = activity != nullptr ? activity->gallerySaveButton.Get() : nullptr;
    if (save != nullptr && !save->IsEnabled()) save->SetIsEnabled(true);
  });
}

}  // namespace a_7_3_1::Logic

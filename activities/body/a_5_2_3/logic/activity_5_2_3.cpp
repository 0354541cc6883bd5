/*
 * Runs faces one after another: Initialize sends the old parts home and readies the next face, the
 * parts report presses and drops by events, and the drop that fills the count lights the bulb and
 * marks the activity completed. The girl flag selects the current panel, drop target and hair, so
 * it has to be set before Initialize starts. ChooseGender and NewFace both restart that one
 * routine.
 */
#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"

#include "activities/body/a_5_2_3/interface/bulb.h"
#include "activities/body/a_5_2_3/interface/draggable_face_part.h"
#include "activities/body/a_5_2_3/interface/drop_panel.h"
#include "activities/body/a_5_2_3/interface/hair.h"
#include "engine/tween/tween.h"

namespace a_5_2_3::Logic {

using Interface::DraggableFacePart;
using Interface::DropPanel;
using Interface::Hair;

void Activity_5_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(girlInterface);
  visitor(boyInterface);
  visitor(girlPanel);
  visitor(boyPanel);
  visitor(girlDropPanel);
  visitor(boyDropPanel);
  visitor(bulb);
  visitor(girlHair);
  visitor(boyHair);
  visitor(sheep);
  visitor(faceParts);
  visitor(facePartsTutorial);
}

DraggableFacePart* Activity_5_2_3::FacePartsTutorial() const { return facePartsTutorial.Get(); }

void Activity_5_2_3::Awake() {
  Activity::Awake();
  // The girl's face comes first, so the boy's starts transparent.
  if (auto* boy = boyInterface.Get()) boy->SetAlpha(0);
}

// Looks at direct children only and keeps their order, which decides the part that carries the
// first hint. Children that are not parts are skipped, and a null panel gives an empty list.
std::vector<engine::Handle<DraggableFacePart>> Activity_5_2_3::PartsOf(const engine::Object* panel) const {
  std::vector<engine::Handle<DraggableFacePart>> parts;
  if (panel == nullptr) return parts;
  for (int c = 0; c < panel->childCount(); ++c) {
    if (auto* part = panel->child(c).GetComponent<DraggableFacePart>()) parts.emplace_back(part);
  }
  return parts;
}

DropPanel* Activity_5_2_3::CurrentDropPanel() const {
  return girl ? girlDropPanel.Get() : boyDropPanel.Get();
}

Hair* Activity_5_2_3::CurrentHair() const { return girl ? girlHair.Get() : boyHair.Get(); }

void Activity_5_2_3::OnActivityLoaded() {
  girl = true;
  girlFirstTime = true;
  boyFirstTime = true;
  // Filled before the routine starts, which begins by sending the parts in this list home.
  faceParts = PartsOf(girlPanel.Get());
  tutorialInitialized = false;
  StartInitialize();
  StartCoroutine("AnimateSheep", AnimateSheep());
}

void Activity_5_2_3::StartInitialize() {
  // A new face asked for while the last was still being set up replaces it.
  StopCoroutine("Initialize");
  StartCoroutine("Initialize", Initialize());
}

engine::Routine Activity_5_2_3::AnimateSheep() {
  for (;;) {
    // The wait comes first, so the sheep is first played after sheepTime seconds, then again after
    // each further wait.
    co_await engine::WaitSeconds(sheepTime);
    if (auto* controller = sheep.Get()) controller->Play(0, true, true);
  }
}

engine::Routine Activity_5_2_3::Initialize() {
  // Lets the hair change again, since Hair ignores taps while this is set.
  started = false;
  // The list still holds the parts of the last face here, even if the gender has just changed; it
  // is replaced after the wait.
  for (const auto& handle : faceParts) {
    if (DraggableFacePart* part = handle.Get()) part->ReturnHome();
  }
  ShowFace();
  // The parts take half a second to glide home, and their colliders come on again only after this
  // wait.
  co_await engine::WaitSeconds(initTime);

  // Out-quadratic, every tween's default.
  if (auto* boy = boyInterface.Get())
    engine::Tween::To(*boy, engine::Prop::Alpha, girl ? 0.f : 1.f, animTime);
  if (auto* girlFace = girlInterface.Get())
    engine::Tween::To(*girlFace, engine::Prop::Alpha, girl ? 1.f : 0.f, animTime);

  faceParts = PartsOf(girl ? girlPanel.Get() : boyPanel.Get());
  // A reference, so that clearing it below marks the gender itself as wired and not a copy.
  bool& firstTime = girl ? girlFirstTime : boyFirstTime;
  if (firstTime) {
    // Each gender's parts are wired once, however often it is chosen: a drop counts once.
    const engine::Handle<Activity_5_2_3> self(this);
    for (const auto& handle : faceParts) {
      DraggableFacePart* part = handle.Get();
      if (part == nullptr) continue;
      // The handlers hold a handle instead of this, and do nothing once the activity is gone.
      part->OnPressed.Connect([self](DraggableFacePart& sender) {
        if (auto* activity = self.Get()) activity->OnFacePartPressed(sender);
      });
      part->OnDropped.Connect([self](DraggableFacePart& sender) {
        if (auto* activity = self.Get()) activity->OnFacePartDropped(sender);
      });
    }
    firstTime = false;
  }
  for (const auto& handle : faceParts) {
    if (DraggableFacePart* part = handle.Get()) {
      part->Show();
      part->EnableCollider(true);
    }
  }
  EnableHair(true);
  if (auto* light = bulb.Get()) light->ResetBulb();

  // The hint goes on the first part until some part has been pressed. facePartsTutorial remembers
  // it, so that a press on another part can hide it too.
  DraggableFacePart* first = faceParts.empty() ? nullptr : faceParts.front().Get();
  if (tutorialInitialized) {
    if (first != nullptr && first->TutorialItem() != nullptr) first->TutorialItem()->Hide();
    if (auto* panel = girlDropPanel.Get(); panel != nullptr && panel->TutorialItem() != nullptr)
      panel->TutorialItem()->Hide();
  } else {
    if (first != nullptr && first->TutorialItem() != nullptr) first->TutorialItem()->Show();
    facePartsTutorial = first;
  }
  // Nothing waits between the colliders coming on and this reset, so no drop is lost from the
  // count.
  currentFaceParts = 0;
}

// Fades back in what the last press faded out. Initialize calls it for a new face, the bulb on its
// first tap.
void Activity_5_2_3::ShowFace() {
  if (DropPanel* panel = CurrentDropPanel()) panel->Show();
  for (const auto& handle : faceParts) {
    if (DraggableFacePart* part = handle.Get()) part->Show();
  }
}

void Activity_5_2_3::EnableHair(bool enabled) {
  if (Hair* hair = CurrentHair()) hair->EnableCollider(enabled);
}

void Activity_5_2_3::ChooseGender(bool isGirl) {
  // Must come before girl changes, because EnableHair acts on the hair of the current gender.
  EnableHair(false);
  girl = isGirl;
  StartInitialize();
}

void Activity_5_2_3::NewFace() { StartInitialize(); }

void Activity_5_2_3::OnFacePartPressed(DraggableFacePart&) {
  // The hint on the face is shown for the first press only; later presses end here.
  if (tutorialFrameShown) return;
  tutorialFrameShown = true;
  if (DropPanel* panel = CurrentDropPanel(); panel != nullptr && panel->TutorialItem() != nullptr)
    panel->TutorialItem()->Show();
}

void Activity_5_2_3::HideDropHints() {
  // Both faces are covered, as the gender may have changed since the hint was shown.
  for (DropPanel* panel : {girlDropPanel.Get(), boyDropPanel.Get()}) {
    if (panel != nullptr && panel->TutorialItem() != nullptr) panel->TutorialItem()->Hide();
  }
}

void Activity_5_2_3::OnFacePartDropped(DraggableFacePart& part) {
  // From the first drop on, taps no longer change the hair.
  started = true;
  part.ChangeDepth();
  ++currentFaceParts;
  HideDropHints();
  // An exact match, so the bulb is lit and completion marked on one drop of each face. A dropped
  // part turns its collider off, which keeps it from being counted twice.
  if (currentFaceParts != totalFaceParts) return;
  if (auto* light = bulb.Get()) light->IncreaseLight();
  MarkAsCompleted();
}

}  // namespace a_5_2_3::Logic

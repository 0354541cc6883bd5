#pragma once
// Activity 5.2.3, building a face: the child picks a girl or a boy, may change the hair by tapping
// it until the first part is placed, and drags the six parts of the face onto it. While a part is
// held the face and the parts already placed fade out. Six placed parts light the bulb and mark the
// activity completed; the bulb then shows the finished face, and a second tap starts a new one. Play
// goes on until the child leaves with the header.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/logic/activity.h"

namespace a_5_2_3::Interface {
class Bulb;
class DraggableFacePart;
class DropPanel;
class Hair;
}  // namespace a_5_2_3::Interface

namespace a_5_2_3::Logic {

// It reads no data file: the faces, parts, hair styles and sounds are the scene's.
class Activity_5_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Logic.Activity_5_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;
  static constexpr float initTime = 0.6f;

  // Scene values.
  engine::Handle<engine::UIPanel> girlInterface;
  engine::Handle<engine::UIPanel> boyInterface;
  engine::Handle<engine::Object> girlPanel;  // its children are the girl's parts
  engine::Handle<engine::Object> boyPanel;
  engine::Handle<Interface::DropPanel> girlDropPanel;
  engine::Handle<Interface::DropPanel> boyDropPanel;
  int totalFaceParts = 6;
  engine::Handle<Interface::Bulb> bulb;
  engine::Handle<Interface::Hair> girlHair;
  engine::Handle<Interface::Hair> boyHair;
  engine::Handle<Common::Logic::SheepAnimationController> sheep;
  float sheepTime = 4;

  bool Girl() const { return girl; }
  bool Started() const { return started; }
  int CurrentFaceParts() const { return currentFaceParts; }
  bool TutorialInitialized() const { return tutorialInitialized; }
  void SetTutorialInitialized(bool value) { tutorialInitialized = value; }
  bool TutorialFrameShown() const { return tutorialFrameShown; }
  Interface::DraggableFacePart* FacePartsTutorial() const;

  void OnActivityLoaded() override;
  void DoReset() override {}
  void Validate() override {}

  // The current face and every one of its parts fade in.
  void ShowFace();
  // The current gender's hair takes taps, or not.
  void EnableHair(bool enabled);
  // A gender button: the shown gender's hair off, then a new face of that gender.
  void ChooseGender(bool isGirl);
  // The bulb's second tap: a new face of the same gender.
  void NewFace();

  void OnFacePartPressed(Interface::DraggableFacePart& part);
  void OnFacePartDropped(Interface::DraggableFacePart& part);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine Initialize();
  engine::Routine AnimateSheep();
  void StartInitialize();
  std::vector<engine::Handle<Interface::DraggableFacePart>> PartsOf(const engine::Object* panel) const;
  Interface::DropPanel* CurrentDropPanel() const;
  Interface::Hair* CurrentHair() const;
  void HideDropHints();

  int currentFaceParts = 0;
  std::vector<engine::Handle<Interface::DraggableFacePart>> faceParts;
  engine::Handle<Interface::DraggableFacePart> facePartsTutorial;
  bool tutorialInitialized = false;
  bool girl = true;
  bool started = false;
  bool girlFirstTime = true;
  bool boyFirstTime = true;
  bool tutorialFrameShown = false;
};

}  // namespace a_5_2_3::Logic

#pragma once
// Activity 8.2.3, life cycle ordering: the four stages of a frog, a butterfly, a hen or a tomato lie in
// random order; the child drags each onto a numbered slot and presses the check. Right: the ok clip and
// the next cycle; wrong: every picture home, to be placed again. After the fourth cycle the closing
// text, completion and the way back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_8_2_3::Interface {
class DraggableItem;
class DropItem;
}  // namespace a_8_2_3::Interface

namespace a_8_2_3::Logic {

// On the activity's scene object, which also carries the audio source of the ok and wrong clips. The
// pictures are the atlas sprites "<cycle>/<stage>", the cycles "frog", "worm", "hen" and "tomato".
class Activity_8_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_3.Logic.Activity_8_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int totalCycles = 4;
  static constexpr int totalImages = 4;
  static constexpr float kBlinkSize = 1.1f;
  static constexpr float kTextTime = 1;
  static constexpr std::string_view kTextKey = "ui_animatedText";
  static constexpr std::string_view kFolders[totalCycles] = {"frog/", "worm/", "hen/", "tomato/"};

  // Scene values.
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::vector<engine::Handle<Interface::DropItem>> dropItems;  // the first carries the hint
  std::vector<engine::Handle<Interface::DraggableItem>> draggableItems;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  float correctWaitTime = 1;
  float showAgainTime = 1;

  const std::vector<int>& CyclesList() const { return cyclesList; }
  int CurrentCycle() const { return currentCycle; }
  const std::string& Folder() const { return folder; }
  int ImagesSet() const { return imagesSet; }
  bool Validated() const { return validated; }
  bool TutorialInitialized() const { return tutorialInitialized; }
  void SetTutorialInitialized(bool value) { tutorialInitialized = value; }
  Interface::DropItem* FirstDropItem() const;
  Interface::DraggableItem* DragTutorial() const;

  void OnActivityLoaded() override;
  void Validate() override;
  void DoReset() override {}

  // The picture showing stage `order`, or none.
  Interface::DraggableItem* GetDraggableItem(int order) const;
  void OnItemDropped(Interface::DraggableItem& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  // Four slots taking the stages 1 to 4 and four pictures, or the reason the scene cannot be played.
  std::string SceneProblem() const;
  void LoadNextCycle();
  void OrderImages();
  void SequenceOk();
  void SequenceWrong();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine DelayNext();

  std::vector<int> cyclesList;
  int currentCycle = 0;
  std::string folder;
  int imagesSet = 0;
  bool validated = false;
  bool tutorialInitialized = false;
  engine::Handle<Interface::DropItem> firstDropItem;
  engine::Handle<Interface::DraggableItem> dragTutorial;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_8_2_3::Logic

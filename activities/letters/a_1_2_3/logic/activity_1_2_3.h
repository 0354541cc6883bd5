#pragma once
// Activity 1.2.3, listen and pick: five rounds of four pictures; the speak button asks a question and
// the child taps the picture that answers it. A wrong one is marked and the sheep is sad, a right one is
// marked, captioned and cheered, and the next round fades in. After the last it pops its closing text,
// applauds, completes and leaves.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_3/datamodel/groups_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_1_2_3::Logic {

class ImageItem;

// With N items, round k shows the textures N·(k−1)+1 to N·k in a random order, asks the audio "k" and
// captions its right answer with the text "groups_k". The pictures take taps only once the question
// has been asked in the round. The answer sounds play on `effects`, under the activity's second child.
class Activity_1_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_3.Logic.Activity_1_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "groups";
  static constexpr std::string_view kClosingTextKey = "ui_animatedText";
  static constexpr float kLabelFadeTime = 0.5f;
  static constexpr float kApplauseVolume = 0.5f;

  // Scene values.
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton;
  std::vector<engine::Handle<ImageItem>> items;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::shared_ptr<engine::AudioClip> applausesClip;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  engine::Handle<engine::AudioSource> effects;
  engine::Handle<engine::UILabel> label;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  int groupCount = 5;
  float correctWaitTime = 1;
  float showAgainTime = 1;

  bool TutorialInitialized() const { return tutorialInitialized; }
  int CurrentGroupCorrectId() const { return currentGroupData.correctId; }
  // The number of the next round to load: while round k is on screen, k + 1.
  int CurrentGroupIndex() const { return currentGroupIndex; }

  void OnItemSelected(ImageItem& sender);
  // The N ids from `startIndex` up, shuffled.
  std::vector<int> GetRandomGroup(int startIndex) const;

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The caption hidden, the speak button and the first hint off until the rounds arrive.
  void Awake() override;

 private:
  void OnData(DataModel::GroupsData rounds);
  std::string Refusal(const DataModel::GroupsData& rounds) const;
  void LoadNextGroup();
  void ToggleItems(bool enabled);

  engine::Routine DelayNext();
  engine::Routine DelayRepeat(engine::Handle<ImageItem> item);

  DataModel::GroupsData groupsData;
  DataModel::GroupData currentGroupData;
  int currentGroupIndex = 1;
  bool tutorialInitialized = false;
  std::vector<engine::ScopedConnection> itemSelected_;
  engine::ScopedConnection asked_;
};

}  // namespace a_1_2_3::Logic

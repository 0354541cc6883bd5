#pragma once
// Activity 2.2.3, odd one out: each round shows a row of pictures, all alike but one, and the child taps
// the odd one. A right tap cheers and makes the flock jump, then the next round fades in; a wrong one
// sounds and the same row takes taps again. Ten rounds, each group once, then it completes and leaves.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/maths/a_2_2_3/datamodel/groups_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/sheeps.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/logic/activity.h"

namespace a_2_2_3::Interface {
class Item;
}

namespace a_2_2_3::Logic {

// Group g shows picture 2g − 1 on one item, at a random place, and 2g on the others. The answer sounds
// play on `effects`, a source under the activity's second child, so the help dialog silences them.
//
// Timing: a right tap waits correctWaitTime, fades the row out, waits showAgainTime and fades the next
// one in (0.5 s, tappable at its end); a wrong one gives the taps back after correctWaitTime. The last
// right tap completes at once and, showMessageTime later, fades the row out, pops the closing text and
// returns.
class Activity_2_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_3.Logic.Activity_2_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "groups";
  static constexpr std::string_view kClosingTextKey = "ui_animatedText";
  static constexpr int kJumps = 20;
  static constexpr float kClosingTextTime = 1;

  // Scene values.
  engine::Handle<Common::Interface::UICounter> counter;
  std::vector<engine::Handle<Interface::Item>> items;
  int numberLevels = 10;
  float correctWaitTime = 1;
  float showAgainTime = 1;
  float showMessageTime = 2;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  engine::Handle<engine::AudioSource> effects;
  engine::Handle<Common::Interface::Sheeps> sheepLauncher;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  bool TutorialInitialized() const { return tutorialInitialized; }
  // The odd picture of the round on screen; 0 before the first.
  int CurrentGroupCorrectId() const { return currentGroupData.differentId; }
  int CurrentGroupIndex() const { return currentGroupIndex; }
  // The number of the round to be shown next, from 1.
  int CurrentLevel() const { return currentLevel; }
  // The groups played so far, in order.
  std::vector<int> GroupIndicesUsed() const;

  void OnItemSelected(Interface::Item& sender);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void OnData(DataModel::GroupsData rounds);
  // What the rounds lack for the scene to play them; empty when they can be played.
  std::string Refusal(const DataModel::GroupsData& rounds) const;
  void LoadNextGroup();
  // A group number not played yet, drawn among the free ones; 0 when none is left.
  int GetRandomIndex() const;
  void AddIndexUsed(int group);
  bool IsIndexUsed(int group) const;
  void ToggleItems(bool enabled);

  engine::Routine DelayNext();
  engine::Routine DelayRepeat();
  engine::Routine ShowMessage();

  DataModel::GroupsData groupsData;
  DataModel::GroupData currentGroupData;
  int currentGroupIndex = 0;
  std::vector<int> groupIndicesUsed;
  int currentLevel = 1;
  bool tutorialInitialized = false;
  std::vector<engine::ScopedConnection> itemSelected_;
};

}  // namespace a_2_2_3::Logic

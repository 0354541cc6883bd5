#pragma once
// Activity 4.1.3, pegs and rubber bands: the left hand shows a pattern of bands on its pegs and the child
// copies it onto the right hand with bands from the palette, then checks. Right: both hands slide out
// and come back with the next level; wrong: the child's bands fly back to the palette. After the last
// level the pop-up, completion and the way back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/puzzles/a_4_1_3/datamodel/levels_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_4_1_3::Logic {

class Hand;
class Rubber;

// The answer sounds play on the activity's own audio source. config.xml: the "levels" subtree.
class Activity_4_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.Activity_4_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Hand> handLeft;
  engine::Handle<Hand> handRight;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPress;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemDrop;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::vector<engine::Handle<Rubber>> rubbers;

  Hand* HandRight() const { return handRight.Get(); }
  int CurrentLevelIndex() const { return currentLevelIndex; }
  const DataModel::LevelsData& LevelsData() const { return levelsData; }

  void DoReset() override {}
  void OnActivityLoaded() override;
  void Validate() override;

  void LoadNextLevel();
  void GoToNextLevel();
  // The first press of a palette slot: the drop hint in place of the press hint.
  void Pressed();
  // A band lies on the child's hand: the check opens.
  void Dropped();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void OnLevelsLoaded(DataModel::LevelsData read);
  // Leaves out, with an error naming each, the entries whose size or colour is not in the tables.
  void LeaveOutUnknownBands();
  void ToggleHands(bool visible, std::function<void()> done);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  void SetCheckEnabled(bool enabled);

  DataModel::LevelsData levelsData;
  int currentLevelIndex = 0;
  bool tutorialShown = false;
  std::vector<engine::Handle<Hand>> hands;
};

}  // namespace a_4_1_3::Logic

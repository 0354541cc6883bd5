#pragma once
// Activity 4.1.1, eggs and chickens: a row of nests with numbered eggs and a row of hens with numbers.
// The child drags each egg onto the hen of its number: the right hen swells, turns coloured and moves
// its head; a wrong one (or one already found) shakes and the sheep reacts. While a drop's sound plays
// nothing responds. Every hen found: the sheep celebrates, the counter steps and the next level is
// dealt; after the last level the applause, the pop-up, completion and the way back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/puzzles/a_4_1_1/datamodel/levels_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_4_1_1::Logic {

class Chicken;
class EggCreator;

// The feedback sounds play on the activity's own audio source. config.xml: var "levels", clip
// "chicken" and the "levels" subtree.
class Activity_4_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.Logic.Activity_4_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kLevelsVar = "levels";
  static constexpr std::string_view kChickenClip = "chicken";
  // The sheep's animations.
  static constexpr int kCelebration = 0;
  static constexpr int kReaction = 1;
  static constexpr float kLockedAlpha = 0.5f;

  // Scene values.
  std::vector<engine::Handle<EggCreator>> eggsList;
  std::vector<engine::Handle<Chicken>> chickensList;
  std::shared_ptr<engine::AudioClip> sheep;
  std::shared_ptr<engine::AudioClip> Ok;
  std::shared_ptr<engine::AudioClip> applause;
  engine::Handle<engine::UIPanel> eggsPanel;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Common::Logic::SheepAnimationController> sheepAnimationController;
  engine::Handle<Common::Interface::UITutorialItem> firstArrow;
  engine::Handle<Common::Interface::UIAnimatedText> finalText;
  engine::Handle<engine::UIPanel> tutorialPanel;

  bool AllFound() const { return allFound; }
  int ChickenLevel() const { return chickenLevel; }
  bool Finish() const { return finish; }
  bool FirstTime() const { return firstTime; }
  bool CanDrag() const { return canDrag; }
  // The levels played: var "levels", or fewer when the data holds fewer.
  int LastLevel() const { return lastLevel; }

  void DoReset() override {}
  void OnActivityLoaded() override;
  void Validate() override;

  // Eggs and hens respond (state true) or not; the egg panel at full or half alpha.
  void AllColliders(bool state);
  // The reaction to a drop, right or wrong; nothing responds while its sound plays.
  void Find(bool state, bool sound);
  // The first press of an egg that has a hen of its number: that hen's hint in place of the first.
  void ShowChickenArrow(int eggId);
  void HideAllChickenArrows();
  // The level's eggs dealt to free nests and hens, in order; a draw stops when none is free.
  void InitEggsAndChickens(int lvl);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnLevelsLoaded(DataModel::LevelsData read);
  // Empty when the level can be played; else what is wrong with it.
  std::string CheckLevel(const DataModel::LevelData& entry) const;
  void sheepAnimation_OnCompleted(Common::Interface::UITextureAnimation& sender);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine WaitForSound(float seconds);

  bool allFound = false;
  int chickenLevel = 1;
  int lastLevel = 0;
  bool finish = false;
  bool firstTime = true;
  bool canDrag = false;
  bool dataLoaded = false;
  DataModel::LevelsData levelsData;
  engine::ScopedConnection sheepCompleted_;
};

}  // namespace a_4_1_1::Logic

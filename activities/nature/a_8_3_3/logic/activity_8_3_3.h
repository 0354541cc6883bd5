#pragma once
// Activity 8.3.3, related pictures: a big window shows a main picture and each small window cycles
// through five pictures from a question mark. Once every small window has been tapped the check is
// offered; right, a bulb lights and the next set follows; wrong windows go back to the question mark.
// After five sets (or as many as the data holds) the applause, completion and the way back. From a
// right check until the next set is laid out, neither the windows nor the check take taps.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/nature/a_8_3_3/datamodel/groups_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_8_3_3::Interface {
class BigWindow;
class Bulb;
class SmallWindow;
}  // namespace a_8_3_3::Interface

namespace a_8_3_3::Logic {

// On the activity's scene object, which also carries the audio source of the feedback sounds.
// config.xml: the sets under "groups"; the pictures are textures by their ids.
class Activity_8_3_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_3.Logic.Activity_8_3_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int totalLevels = 5;
  static constexpr int kCandidates = 5;  // pictures per small window
  static constexpr float kAnimationDelay = 0.5f;
  static constexpr float kPulseSize = 1.1f;
  // The sheep's animations.
  static constexpr int kTapAnimation = 0;
  static constexpr int kRightAnimation = 1;

  // Scene values.
  engine::Handle<Interface::BigWindow> bigWindow;
  std::vector<engine::Handle<Interface::SmallWindow>> smallWindows;
  engine::Handle<engine::Object> bulbsContainer;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  float correctWaitTime = 1;
  float showAgainTime = 1;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;

  // The first set has been laid out.
  bool GameLoaded() const { return gameLoaded; }
  // The windows take taps: the game is laid out and no change of set is under way.
  bool WindowsTakeTaps() const { return gameLoaded && !changingSet; }
  // Sets that end the game: five, or fewer when the data holds fewer.
  int GameLength() const { return gameLength; }
  int CurrentLevel() const { return currentLevel; }
  const std::vector<int>& LevelsUsed() const { return levelsUsed; }
  const std::vector<int>& WindowsTouched() const { return windowsTouched; }
  const std::vector<engine::Handle<Interface::Bulb>>& Bulbs() const { return bulbs; }

  // The check button.
  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The framework's set-up, then the check button off.
  void Awake() override;

 private:
  bool TakeGroups(DataModel::GroupsData groupsRead);
  void LoadNextLevel();
  void OnClickedWindow(Interface::SmallWindow& sender);
  void SetCheckEnabled(bool enabled);
  engine::Routine DelayAnimation();
  engine::Routine DelayNext();
  engine::Routine DelayEnd();

  DataModel::GroupsData groupsData;
  int gameLength = 0;
  std::vector<engine::Handle<Interface::Bulb>> bulbs;
  int currentLevel = -1;
  std::vector<int> levelsUsed;
  std::vector<int> windowsTouched;
  bool tutorialInitialized = false;
  bool gameLoaded = false;
  bool changingSet = false;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_8_3_3::Logic

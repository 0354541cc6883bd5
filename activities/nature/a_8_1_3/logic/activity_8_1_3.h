#pragma once
// Activity 8.1.3, odd one out: nine pictures of one kind but one lie on a grid, and the child taps the
// one that does not belong. A right tap lights a circle and, after a pause, the next set follows; a
// wrong tap tints the slot for a moment and blocks the grid. After as many sets as a game holds (ten,
// or fewer when the data or the circles run short) the applause, completion and the way back. Between
// reactions the sheep closes its eyes now and then.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/nature/a_8_1_3/datamodel/groups_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_8_1_3::Interface {
class Circle;
class Image;
}  // namespace a_8_1_3::Interface

namespace a_8_1_3::Logic {

// On the activity's scene object, which also carries the audio source of the feedback sounds.
// config.xml: the sets under "groups"; the pictures are the textures "1" and on.
class Activity_8_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_1_3.Logic.Activity_8_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kSetSize = 9;
  // The sheep's animations.
  static constexpr int kRightAnimation = 0;
  static constexpr int kWrongAnimation = 1;
  static constexpr int kCloseEyesAnimation = 2;

  // Scene values.
  engine::Handle<engine::Object> imagesGrid;
  engine::Handle<engine::Object> circlesGrid;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  int totalLevels = 10;
  float correctWaitTime = 1;
  float wrongWaitTime = 1;
  float showAgainTime = 1;
  float closeTime = 2;

  // Sets that end the game: totalLevels, or fewer when the groups or the circles run short.
  int GameLength() const { return gameLength; }
  int CurrentLevel() const { return currentLevel; }
  const std::vector<int>& LevelsUsed() const { return levelsUsed; }
  int TutorialPosition() const { return tutorialPosition; }
  const std::vector<engine::Handle<Interface::Image>>& Images() const { return images; }
  const std::vector<engine::Handle<Interface::Circle>>& Circles() const { return circles; }

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool TakeGroups(DataModel::GroupsData groupsRead);
  void LoadNextLevel();
  // A free slot, drawn among those still free; none when the grid is full.
  int GetPosition() const;
  bool IsFree(int slot) const;
  void OnImageSelected(Interface::Image& sender);
  void SetImagesEnabled(bool enabled);
  engine::Routine CloseEyes();
  engine::Routine DelayNext();
  engine::Routine Success();
  engine::Routine ResetColor(engine::Handle<Interface::Image> image);
  engine::Routine ToggleImages(bool enabled);

  DataModel::GroupsData groupsData;
  int gameLength = 0;
  std::vector<engine::Handle<Interface::Image>> images;
  std::vector<engine::Handle<Interface::Circle>> circles;
  int currentLevel = -1;
  std::vector<int> levelsUsed;
  int tutorialPosition = -1;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_8_1_3::Logic

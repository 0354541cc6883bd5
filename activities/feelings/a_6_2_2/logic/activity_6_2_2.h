#pragma once
// Activity 6.2.2, blocks for the path: in each level the child drags the blocks into the gaps of a
// side-view path; with every block placed Rundela walks the path to the cage, it opens and the two
// sheep hop. Between levels the banner pops up and the view zooms in and out while the next level is
// swapped in; after the last the banner, completion and the way back.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/logic/activity.h"

namespace a_6_2_2::Logic {

class DragPiece;
class DropArea;
class Level;

// On the activity's object, which carries the audio source of the drop sound. The levels are drawn
// as widgets under `sceneView`, which stands for the level's camera: zooming to a point scales the
// view about it.
class Activity_6_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.Activity_6_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDropWait = 0.5f;

  // Scene values.
  engine::Handle<engine::Object> sceneView;
  float camAnimTime = 0.5f;
  engine::Vec2 camTargetPos;
  float camSize = 0.5f;  // the share of the view seen when zoomed
  engine::Handle<engine::Object> dragBackground;
  engine::Handle<engine::Object> levelsRoot;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> dropClip;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  float animatedTextTime = 1;

  const std::vector<engine::Handle<Logic::Level>>& Levels() const { return levels; }
  Logic::Level* CurrentLevel() const { return currentLevel.Get(); }
  int CurrentLevelId() const { return currentLevelId; }
  int LoadedLevelCount() const { return loadedLevelCount; }
  bool Subscribed() const { return dropConnection.Connected(); }

  void OnLevelLoaded(Logic::Level& level);
  void OnItemDrop(DragPiece& piece, DropArea& area);
  void OnAnimationCompleted(Logic::Level& level);
  void LoadNextLevel();
  void ToggleDrag(bool visible);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;
  // The banner, completion, then the way back.
  void Return() override;
  // Leaves the blocks' drop event first.
  void Dispose() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AnimateCamera(engine::Vec3 position, float size, std::function<void()> done);
  engine::Routine DelayEnd();
  engine::Routine DelaySequence();

  std::vector<engine::Handle<Logic::Level>> levels;
  engine::Vec3 defaultCamPos;
  float defaultCamSize = 1;
  int loadedLevelCount = 0;
  int currentLevelId = 0;
  engine::Handle<Logic::Level> currentLevel;
  engine::Connection dropConnection;
  std::vector<engine::Connection> levelConnections;
  engine::Connection levelDone;
};

}  // namespace a_6_2_2::Logic

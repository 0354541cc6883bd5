#pragma once
// Activity 4.2.2, picture positions: pictures appear on squares of the left grid and the child taps
// the same squares on the right one; each level brings more pictures, and after the last the activity
// is completed and returns.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/puzzles/a_4_2_2/interface/square_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/logic/activity.h"

namespace a_4_2_2::Logic {

// On the activity's object, which carries the audio source of the right and wrong sounds. The
// pictures are the textures "1" to numberItems. Picks draw among the candidates still free; when none
// is left (fewer than five pictures, fewer squares than a level's pictures) the activity logs an error
// naming what is short and leads back to the selector.
class Activity_4_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_2.Logic.Activity_4_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kCelebration = 0;
  static constexpr int kSad = 1;

  // Scene values.
  int numberLevels = 10;
  int numberItems = 16;
  engine::Handle<engine::Object> leftGrid;
  engine::Handle<engine::Object> rightGrid;
  float correctWaitTime = 1;
  float showAgainTime = 1;
  float enableSquaresTime = 1;
  float showMessageTime = 2;
  float playUnhappyTime = 0.2f;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;
  engine::Handle<engine::UITexture> sheepTexture;
  engine::Handle<engine::UITexture> lastUnhappyTexture;

  // Pictures on a level: 1, 1, 1, 2, 2, 2, 3, 3, 3, then 4 from level 10 on.
  static int ItemsForLevel(int level);

  int CurrentLevel() const { return currentLevel; }
  int LoopCount() const { return loopCount; }
  int CurrentItems() const { return currentItems; }
  const std::vector<int>& TextureIdUsed() const { return textureIdUsed; }
  const std::vector<int>& RightSquaresUsed() const { return rightSquaresUsed; }
  const std::vector<engine::Handle<Interface::SquareController>>& LeftSquares() const { return leftSquares; }
  const std::vector<engine::Handle<Interface::RightSquareController>>& RightSquares() const {
    return rightSquares;
  }

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void LoadNextLevel();
  void ToggleSquares(bool enabled);
  void OnRightSquareSelected(Interface::RightSquareController& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Gathers the squares of both grids (active ones, in hierarchy order).
  void Awake() override;

 private:
  // False when a pick found nothing free (logged, and the way back started).
  bool InitializeSquares(int levelNumber);
  bool SetRightSquares();
  // A picture id not yet on the level; 0 when none is left.
  int GetRandomIndex(int count);
  // A left square without a picture; -1 when none is left.
  int GetRandomSquare(int count);
  void CannotPlay(const std::string& what);
  void ForEachSquare(const std::function<void(Interface::SquareController&)>& action) const;
  void ShowSheep(bool sad);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Routine DelayNext();
  engine::Routine ShowMessage();
  engine::Routine PlayUnhappy();
  engine::Routine EnableSquares();

  int currentLevel = 0;
  int currentId = 0;
  int loopCount = 0;
  int currentItems = 0;
  bool stopped_ = false;
  std::vector<int> textureIdUsed;
  std::vector<engine::Handle<Interface::SquareController>> leftSquares;
  std::vector<engine::Handle<Interface::RightSquareController>> rightSquares;
  std::vector<int> rightSquaresUsed;
  std::vector<engine::ScopedConnection> selections_;
};

}  // namespace a_4_2_2::Logic

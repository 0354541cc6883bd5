#pragma once
// Activity 8.2.2, finding the listed objects: two rows of six pictures, in each three that do not
// belong to the farm among three that do, and a side list of the six that do not. A tap on a listed
// one fades it out of its row and of the list; a tap on one that belongs sounds wrong and changes
// nothing. Six found make the sheep jump and deal the next set; after the third the closing text, the
// applause, completion and the way back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/nature/a_8_2_2/interface/element.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/sheeps.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_8_2_2::Logic {

// On the activity's scene object, which also carries the audio source of its sounds. The pictures are
// the atlas sprites "bad/N" and "good/N", N drawn from the four lists below.
class Activity_8_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_2.Logic.Activity_8_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  // Pictures drawn from each list for a set.
  static constexpr int kPicks = 3;
  static constexpr int kJumps = 20;
  static constexpr float kShowDelay = 1;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kEnableDelay = 0.5f;
  static constexpr float kHideDelay = 0.1f;
  static constexpr float kBackDelay = 3;
  static constexpr float kTextTime = 1;

  // Scene values.
  engine::Handle<Common::Interface::Sheeps> sheepLauncher;
  std::shared_ptr<engine::AudioClip> cameraSound;
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> endOfRound;
  std::shared_ptr<engine::AudioClip> wrong;
  std::shared_ptr<engine::AudioClip> applause;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<engine::Object> tutorialItem;
  std::vector<engine::Handle<Interface::Element>> sidesElements;
  std::vector<engine::Handle<Interface::Element>> upScreenElements;
  std::vector<engine::Handle<Interface::Element>> downScreenElements;
  std::vector<int> goodUp;
  std::vector<int> goodDown;
  std::vector<int> badUp;
  std::vector<int> badDown;
  int maxRounds = 3;

  int NumberRound() const { return numberRound; }
  int Found() const { return sideElementsOK; }
  // Side pictures of the current set: six, fewer when a list runs short.
  int Listed() const { return listed; }
  const std::vector<int>& SelectedUpBad() const { return selectedUpBad; }
  const std::vector<int>& SelectedDownBad() const { return selectedDownBad; }

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void SelectScreenRandomImages();
  // Up to kPicks different pictures of `source`, drawn among those not chosen yet.
  void SetSelectedTextures(std::vector<int>& selected, const std::vector<int>& source, std::string_view name);
  void SetElements(const std::vector<engine::Handle<Interface::Element>>& row, const std::vector<int>& bad,
                   const std::vector<int>& good);
  void ShowElements();
  void HideElements(bool showNext);
  // With `all`, every row picture's collider to `value`; else the row pictures of `number` are disabled.
  void EnableColliders(bool value, bool all, int number);
  void CheckObject(int number);
  void NextRound();
  void Finish();
  void ShowTutorial();
  void HideTutorial();
  engine::Routine WaitAndShow();
  engine::Routine WaitAndHide();
  engine::Routine WaitAndEnableCollider();
  engine::Routine WaitAndBack();

  std::vector<int> selectedUpBad;
  std::vector<int> selectedDownBad;
  std::vector<int> selectedUpGood;
  std::vector<int> selectedDownGood;
  int sideElementsOK = 0;
  int listed = 0;
  int numberRound = 1;
  bool one = true;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_8_2_2::Logic

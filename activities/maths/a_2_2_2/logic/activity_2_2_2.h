#pragma once
// Activity 2.2.2, continuing picture patterns: seven levels in a row. On levels 1 to 4 the child
// repeats a cat and mouse pattern twice from a tray of six; on levels 5 to 7 each of two rows of seven
// lacks one picture. A right check leads on; after the seventh level the activity is completed and
// returns.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_2_2_2::Interface {
class DragItem;
class DraggableItem;
class Group;
class Group1;
class RowGroup1;
}  // namespace a_2_2_2::Interface

namespace a_2_2_2::Logic {

// On the activity's scene object, which also carries the audio source of the answer sounds. It reads
// no data file: the patterns and sequences below and the scene's sprites are the content; the closing
// text is the activity's text "ui_animatedText".
//
// Timing: a right check leads to the next level after correctWaitTime, a fade and showAgainTime (2 s
// with the defaults), the last one to the closing text after finalAudioTime; a wrong check sends the
// dropped pictures home after returnPositionsTime.
class Activity_2_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Logic.Activity_2_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kPatternLevels = 4;
  static constexpr float kBlinkSize = 1.1f;
  static constexpr float kTextTime = 1.f;
  static constexpr std::string_view kTextKey = "ui_animatedText";

  // The patterns of levels 1 to 4: the three pictures shown, and how many of the six tray pictures
  // are cats (1), the rest being mice (2).
  struct Pattern {
    std::array<int, 3> shown;
    int limit;
  };
  static constexpr std::array<Pattern, kPatternLevels> kPatterns{
      {{{2, 2, 1}, 2}, {{1, 1, 2}, 4}, {{2, 1, 1}, 4}, {{1, 2, 2}, 2}}};
  // The rows of levels 5 to 7, by group: the set of pictures and the two sequences; the fourth value
  // of each is its gap.
  struct Sequences {
    std::string_view set;
    std::array<int, 7> first;
    std::array<int, 7> second;
  };
  static constexpr std::array<Sequences, 3> kSequences{{
      {"Cats", {2, 4, 1, 3, 2, 4, 1}, {3, 1, 4, 2, 3, 1, 4}},
      {"Sheeps1", {4, 3, 2, 1, 4, 3, 2}, {1, 2, 3, 4, 1, 2, 3}},
      {"Sheeps2", {4, 3, 2, 1, 4, 3, 2}, {1, 2, 3, 4, 1, 2, 3}},
  }};

  // Scene values.
  int numberLevels = 7;
  engine::Handle<Interface::RowGroup1> rowGroup1;
  engine::Handle<Interface::Group1> group1;              // on the parent of rowGroup1
  engine::Handle<engine::Object> dragGroup1;             // the tray of the pattern levels
  std::vector<engine::Handle<Interface::Group>> groups;  // levels 5, 6 and 7
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  float correctWaitTime = 1;
  float showAgainTime = 1;
  float finalAudioTime = 2;
  float returnPositionsTime = 2;
  float removeCopiesTime = 0.4f;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  int CurrentLevel() const { return currentLevel; }
  int CurrentSublevel() const { return currentSublevel; }
  int ItemsPut() const { return itemsPut; }
  bool Validated() const { return validated; }

  void OnActivityLoaded() override;
  void Validate() override;
  void DoReset() override {}

  void OnItemDropped(Interface::DraggableItem& sender);
  void HideDragTutorialItem();
  void Subscribe(Interface::DragItem& item);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void LoadNextLevel();
  void DoGroup_1();
  void DoGroup_2();
  void SetCatAndMice(int limit);
  bool ValidateGroup_1() const;
  bool ValidateGroup_2() const;
  void NextLevel();
  void RedoLevel();
  Interface::Group* CurrentGroup() const;
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  std::vector<Interface::DragItem*> ItemsUnder(const engine::Object& tray) const;

  engine::Routine DelayNext();
  engine::Routine ReturnPositions();
  engine::Routine RemoveCopies(float wait);
  engine::Routine FinalAudio();

  int currentLevel = 1;
  int currentSublevel = 0;
  std::vector<int> listLevels;
  std::vector<int> sequence1;
  std::vector<int> sequence2;
  std::vector<engine::Handle<Interface::DragItem>> dragItems;
  bool trayTaken = false;
  int itemsPut = 0;
  int numberItems = 0;
  int indexGroup = 0;
  int tutorialItemId = 0;
  int tutorialItemPos = -1;
  bool tutorialInitialized = false;
  std::vector<engine::Handle<Interface::DragItem>> listDragToValidate;
  bool validated = false;
};

}  // namespace a_2_2_2::Logic

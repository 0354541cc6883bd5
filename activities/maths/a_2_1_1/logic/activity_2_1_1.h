#pragma once
// Activity 2.1.1, turning notebooks to one number: the child picks a difficulty, turns the pages of a
// row of notebooks until all show the same number, and checks; a right check cheers and deals anew.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_2_1_1::Interface {
class BackDifficultyButton;
class Level;
class Notebook;
}  // namespace a_2_1_1::Interface

namespace a_2_1_1::Logic {

// On the activity's scene object, which also carries the audio source of the answer sounds.
//
// config.xml gives "numberlevels" (n) and the page limit of each difficulty under the vars "1" to
// "n"; the clip "1" is the page sound. Play never ends: every right check marks the activity
// completed again and deals new pages, and the child leaves with the header's back button.
//
// Timing: a tile tap hides the tiles after 0.5 s and shows the notebooks 0.75 s later, taking 0.75 s
// more (the check and back buttons are live from 0.5 s); back hides the notebooks after 0.5 s and
// brings the tiles back over 1.5 s; a check sounds after 0.5 s and frees the buttons 2 s later.
class Activity_2_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_1.Logic.Activity_2_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kTileDelay = 0.5f;         // tile tap to the tiles' fade
  static constexpr float kBackDelay = 0.5f;         // back to the notebooks' fade
  static constexpr float kPanelFadeTime = 0.75f;    // each panel's fade
  static constexpr float kAnswerSoundDelay = 0.5f;  // check to its sound
  static constexpr float kNextMoveDelay = 2.f;      // the sound to the next move

  // Scene values.
  engine::Handle<Common::Interface::UITextureAnimation> sheep;
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> wrong;
  std::vector<engine::Handle<Interface::Level>> levelList;        // scene order
  std::vector<engine::Handle<Interface::Notebook>> notebookList;  // the first is the check's reference
  engine::Handle<engine::UIWidget> difficultyPanel;               // only its alpha changes
  engine::Handle<engine::UIWidget> notebooksPanel;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  engine::Handle<Interface::BackDifficultyButton> backdifficultyButton;

  // The chosen difficulty, 1-based; 0 until a tile is tapped.
  int Difficulty() const { return difficulty; }
  // The number of pages in use for each difficulty, index 0 for difficulty 1; filled at start.
  const std::vector<int>& LevelLimits() const { return levelLimits; }
  // The page limit of difficulty `dif`; 0 for a difficulty the data does not have.
  int Limit(int dif) const;

  // A tile was tapped: the tiles stay tappable, the panels change, and the notebooks are dealt
  // within the new difficulty's limit. A difficulty the data does not have is refused (logged).
  void SetDifficulty(int dif);
  // Every tile's collider on.
  void EnableLevels();
  // The back button: the check and back buttons off, then the tiles come back.
  void BackToDifficulty();

  // The check button: right when every notebook shows the first one's page.
  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void ReadLimits();
  // Logs what in the scene or the data cannot be played: the activity does not guard every use.
  void CheckData() const;
  // 1 inclusive to the chosen difficulty's limit exclusive (1 when the limit is 1 or less).
  int RandomNumber() const;
  // New random start pages; the page sound goes on every notebook.
  void InitNotebooks();
  void ShowNextNumbers(bool right);
  void HideDifficultyPanel();
  void ShowNotebooksPanel();
  void HideNotebooksPanel();
  void ShowDifficultyPanel();
  void SetButtonsEnabled(bool enabled);
  engine::AudioSource* Source() const;

  engine::Routine WaitforPanel(float i);
  engine::Routine WaitForClick();
  engine::Routine WaitforValidateSound(bool right);

  int difficulty = 0;
  std::vector<int> levelLimits;
};

}  // namespace a_2_1_1::Logic

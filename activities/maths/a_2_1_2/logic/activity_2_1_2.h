#pragma once
// Activity 2.1.2, rows with a missing character: each row of animals lacks one, and the tray holds the
// missing ones. The child drags each into its row's slot and checks; a wrong check shows crosses and
// sends every placed character home, a right one makes the tray dance and deals new rows.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_2_1_2::Interface {
class DragCharacter;
class DraggableCharacter;
class Row;
}  // namespace a_2_1_2::Interface

namespace a_2_1_2::Logic {

// On the activity's scene object, which also carries the audio source of the answer sounds. It reads
// no data file: the characters, rows and sounds are the scene's. Play never ends: every right check
// marks the activity completed again, after the dance, and deals anew; the child leaves with the
// header's back button.
//
// A deal hides one tray character at random; the others' identifiers go, each, to a free row drawn at
// random, whose picture of that identifier gives way to the slot. The hints show on the first deal of
// a visit, once the tutorial panel (none in this scene) is away.
//
// Timing of a right check: sound and fades at once; the copies grow at 0.75 s and dance from 1.25 s in
// identifier order; 2 s later the copies go, 0.3 s later the tray is reset; after correctWaitTime the
// tray characters glide home (0.5 s) and the first to arrive marks the activity completed and deals.
// After the dance the tray grid goes back to the place and size it had when play began.
// A wrong check shows the crosses at once; 0.5 s later the placed characters glide home and the
// copies vanish at 0.9 s.
class Activity_2_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Logic.Activity_2_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float returnTime = 0.5f;
  static constexpr float enlargeTime = 0.75f;
  static constexpr float enlargeEndTime = 0.5f;
  static constexpr float stopTime = 2.f;
  static constexpr float removeTime = 0.4f;
  static constexpr float kTrayResetDelay = 0.3f;
  static constexpr float kDestroyDelay = 2.f;
  static constexpr float kBlinkSize = 1.1f;

  // Scene values.
  int numberCharacters = 5;
  std::vector<engine::Handle<Interface::Row>> rows;
  std::vector<engine::Handle<Interface::DragCharacter>> dragCharacters;  // the tray, in tray order
  engine::Handle<engine::UIGrid> dragGrid;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  float correctWaitTime = 0.5f;
  engine::Handle<engine::Object> tutorialPanel;  // none: the hints wait for nothing

  int CharactersPut() const { return charactersPut; }
  int MissingDragIndex() const { return missingDragIndex; }
  const std::vector<int>& ListCharacters() const { return listCharacters; }

  void OnActivityLoaded() override;
  void Validate() override;
  void DoReset() override {}

  void OnCharacterDropped(Interface::DraggableCharacter& sender);
  void OnCharacterReturn(Interface::DraggableCharacter& sender);
  void HideDragTutorialItem();
  // The activity listens to the character's drops and returns.
  void Subscribe(Interface::DragCharacter& character);

  // The first row whose slot has that identifier, or -1.
  int GetRow(int identifier) const;
  bool HasDropCharacter(int index) const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Update() override;

 private:
  void LoadNextGame();
  void Initialize();
  void GenerateDragCharacters();
  void GenerateList();
  void GenerateRows();
  void ShowTutorialItem();
  void AnimateCharacters();
  void RedoGame();
  // The tray laid out again, and every tray character's present place its home.
  void RelayTray();
  void ShowRows();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  std::vector<Interface::DragCharacter*> TrayChildren() const;
  void OrderList();

  engine::Routine EnlargeCharacters();
  engine::Routine AnimateCharactersEnd();
  engine::Routine StopAnimations();
  engine::Routine DelayNext();
  engine::Routine ReturnPositions();
  engine::Routine RemoveCopies(float wait);

  int charactersPut = 0;
  bool validated = false;
  int missingDragIndex = -1;
  std::vector<int> listCharacters;
  std::vector<engine::Handle<Interface::DragCharacter>> listDragToValidate;
  std::vector<engine::Handle<Interface::DragCharacter>> dancersList;
  std::vector<engine::Handle<Interface::DragCharacter>> dragCharactersCopy;
  int dragTutorialItemPos = -1;
  int dropTutorialItemPos = -1;
  bool tutorialInitialized = true;
  engine::Vec3 trayRest;
};

}  // namespace a_2_1_2::Logic

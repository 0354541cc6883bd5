#pragma once
// Activity 5.1.3, characters and shadows: nine coloured people in motion stand in random home slots
// and their nine shadows lie in random places; the child drags each onto its own shadow. When all
// nine are placed they hop, fade, go home and a new set is dealt. Every full set marks the activity
// completed; play goes on until the child leaves with the header.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_widget.h"
#include "framework/logic/activity.h"

namespace a_5_1_3::Interface {
class Character;
class DraggableCharacter;
}  // namespace a_5_1_3::Interface

namespace a_5_1_3::Logic {

// It reads no data file: the characters, shadows and sounds are the scene's. Input waits until the
// instructions panel is fully transparent; the hints (character 1 and its shadow) belong to the first
// set. After the ninth right drop: the closing sound and the hops, then "CleanScene" waits the
// clip's length, stops the hops, waits hideTime, fades the characters, waits returnTime, sends them
// home, waits returnTime, and deals anew.
class Activity_5_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_3.Logic.Activity_5_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view SHADE_NAME = "Shade/";
  static constexpr std::string_view COLOUR_NAME = "Colour/";

  // Scene values.
  engine::Handle<engine::Object> shadeParent;
  std::vector<engine::Handle<Interface::DraggableCharacter>> dragCharacters;
  float hideTime = 1.f;
  float returnTime = 0.5f;
  std::vector<engine::Handle<engine::Object>> positions;  // the home slots
  engine::Handle<engine::UIWidget> tutorialPanel;
  engine::Handle<engine::AudioSource> audioSource;  // the closing sound, its clip set

  int TotalImages() const { return totalImages; }
  int CurrentCoincidences() const { return currentCoincidences; }
  int TutorialDropPos() const { return tutorialDropPos; }
  bool CanDrag() const { return canDrag; }
  const std::vector<engine::Handle<Interface::Character>>& DropCharacters() const { return dropCharacters; }

  void OnActivityLoaded() override;
  void DoReset() override {}
  void Validate() override {}

  void OnCharacterDropped(Interface::DraggableCharacter& sender);
  void HideDragTutorialItem();
  void HideDropTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Update() override;

 private:
  void Reload();
  // The shadow at that index has no identifier yet.
  bool Isfree(int position) const;
  Interface::Character* Shadow(int index) const;
  void EnableColliders(bool enabled);
  engine::Routine CleanScene();

  std::vector<engine::Handle<Interface::Character>> dropCharacters;
  int totalImages = 9;
  int currentCoincidences = 0;
  int tutorialDropPos = -1;
  bool tutorialInitialized = false;
  std::vector<int> transformsList;
  bool canDrag = false;
  bool started = false;
};

}  // namespace a_5_1_3::Logic

#pragma once
// Activity 8.1.2, animal halves: an animal is named (a label and a button that speaks it) and the
// picture shows two halves from random animals; each tap turns a half to the next animal. When both
// halves show the named animal the farmer sheep cheers and, 3 s later, the next animal is named. The
// animals come in the order of their ids, over and over; every N successes (N animals) the activity
// is completed again. It never returns by itself.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/nature/a_8_1_2/datamodel/animals_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/logic/activity.h"

namespace a_8_1_2::Logic {

class AnimalPart;

// On the activity's scene object, which also carries the audio source of the success sound.
//
// config.xml: the animals under "data" (ids 1 to N); the textures "1" to "N" (left halves) and "N+1"
// to "2N" (right halves, animal k's is N + k); the clips "1" to "N", the names spoken.
class Activity_8_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_1_2.Logic.Activity_8_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kNextAnimalDelay = 3;  // the success to the next animal

  // Scene values.
  std::shared_ptr<engine::AudioClip> ok;
  engine::Handle<AnimalPart> leftAnimalPart;
  engine::Handle<AnimalPart> rightAnimalPart;
  engine::Handle<engine::Object> tutorialItem;
  engine::Handle<Common::Interface::UIMultipleLabel> animalName;
  engine::Handle<engine::AudioSource> locutionButtonAudio;
  engine::Handle<Common::Interface::UITextureAnimation> farmerSheep;

  int NumberAnimals() const { return numberAnimals; }
  // The id of the named animal; 0 before the first.
  int Animal() const { return animal; }
  // Successes counted toward the next completion, from 1.
  int CorrectAnimals() const { return correctAnimals; }
  const std::vector<DataModel::AnimalData>& AnimalList() const { return animalList; }

  // The next animal by id (after the last, the first): its name on the label and the speaking button.
  void SelectAnimal();
  // Two random halves that never belong to one animal (but with a single animal, which has no other).
  void SelectAnimalParts();
  void NextAnimal();

  // Every tap on a half: a success only when both halves show the named animal.
  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  // The loaded animals; false (logged, and the child led back) when they cannot be played.
  bool TakeAnimals(DataModel::AnimalsData animals);
  void SetHalvesEnabled(bool enabled);
  void SetSpeakingEnabled(bool enabled);
  engine::Routine PlayFarmerSheep();

  int numberAnimals = 0;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton;
  int animal = 0;
  int correctAnimals = 1;
  std::vector<DataModel::AnimalData> animalList;
};

}  // namespace a_8_1_2::Logic

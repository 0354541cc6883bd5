/*
 * Runs the matching game: it checks the loaded animals, names one, deals two halves and judges
 * each tap. A tap arrives through Validate after the half has turned, so Validate reads the new
 * texture ids. A match blocks the halves and the speaking button, and a coroutine opens them again
 * once the wait is over and names the next animal. The ids tie data, textures and clips together,
 * so nothing is selected until TakeAnimals has accepted them.
 */
#include "activities/nature/a_8_1_2/logic/activity_8_1_2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/nature/a_8_1_2/logic/animal_part.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_8_1_2::Logic {

namespace {

constexpr std::string_view kDataRoot = "data";
constexpr std::string_view kWhere = "Activity_8_1_2: ";

}  // namespace

void Activity_8_1_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(leftAnimalPart);
  visitor(rightAnimalPart);
  visitor(tutorialItem);
  visitor(animalName);
  visitor(locutionButtonAudio);
  visitor(farmerSheep);
  // Filled by TakeAnimals rather than by the scene, but visited like the other handles.
  visitor(locutionButton);
}

void Activity_8_1_2::OnActivityLoaded() {
  // The callback holds a handle, not this, because the activity may be gone when the data arrives.
  engine::Handle<Activity_8_1_2> self(this);
  LoadCustomData<DataModel::AnimalsData>(std::string(kDataRoot), [self](DataModel::AnimalsData animals) {
    Activity_8_1_2* activity = self.Get();
    // TakeAnimals must come first: both selections below depend on the number of animals it sets.
    if (activity == nullptr || !activity->TakeAnimals(std::move(animals))) return;
    activity->SelectAnimal();
    activity->SelectAnimalParts();
    // The scene builds the hint inactive, so it appears only when there is a game to play.
    if (engine::Object* hint = activity->tutorialItem.Get()) hint->SetActive(true);
  });
}

bool Activity_8_1_2::TakeAnimals(DataModel::AnimalsData animals) {
  animalList = std::move(animals.animals);
  // The speaking button is looked up on the object that carries its audio source, so both must sit
  // on the same object.
  if (const engine::AudioSource* source = locutionButtonAudio.Get()) {
    locutionButton = source->object().GetComponent<Common::Interface::UILocutionButton>();
  }
  numberAnimals = static_cast<int>(animalList.size());
  const std::string file = "\"" + GetConfigPath(category, level, id) + "\"";
  if (numberAnimals == 0) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + file + " has no <animal> under <data><animals>");
    return false;
  }
  // Every id from 1 to N names one animal, or an animal would be named without a name.
  for (int k = 1; k <= numberAnimals; ++k) {
    // With N entries and each id from 1 to N found exactly once, no other id can be present. Ids
    // 1, 2, 2 fail at k = 2 with a count of 2; ids 1, 2, 4 fail at k = 3 with a count of 0.
    const auto count = std::count_if(animalList.begin(), animalList.end(),
                                     [k](const DataModel::AnimalData& entry) { return entry.Id() == k; });
    if (count != 1) {
      Common::Logic::LeaveUnplayable(std::string(kWhere) + file + " has " + std::to_string(count) +
                                     " <animal> of id " + std::to_string(k) + " (ids 1 to " +
                                     std::to_string(numberAnimals) + ", each once)");
      return false;
    }
  }
  if (numberAnimals < 2) {
    engine::log::Warning(std::string(kWhere) + file +
                         " has one animal: its halves start matched, as no other animal can be drawn");
  }
  return true;
}

void Activity_8_1_2::SelectAnimal() {
  // Starts from 0, so the first call names animal 1. With 5 animals, 4 goes to 5 and 5 goes back
  // to 1.
  animal = animal + 1 > numberAnimals ? 1 : animal + 1;
  const auto entry = std::find_if(animalList.begin(), animalList.end(),
                                  [this](const DataModel::AnimalData& a) { return a.Id() == animal; });
  // An id without an entry gives an empty label instead of a read past the end of the list.
  const std::string name = entry != animalList.end() ? entry->Name()[LanguageCode()] : std::string();
  if (auto* label = animalName.Get()) label->SetText(name);
  if (auto* source = locutionButtonAudio.Get()) source->SetClip(Audio(std::to_string(animal)));
}

void Activity_8_1_2::SelectAnimalParts() {
  AnimalPart* left = leftAnimalPart.Get();
  AnimalPart* right = rightAnimalPart.Get();
  if (left == nullptr || right == nullptr || numberAnimals < 1) return;
  const int leftId = engine::random::Range(1, numberAnimals + 1);
  // The right half is drawn among the other animals' right halves; a single animal has none other.
  int rightId = numberAnimals + leftId;
  if (numberAnimals >= 2) {
    // The index k counts from 0 and ids from 1. With 5 animals and left half 2, index 1 is barred;
    // a pick of 3 gives texture 5 + 3 + 1 = 9, the right half of animal 4.
    const auto pick =
        engine::random::PickFree(static_cast<std::size_t>(numberAnimals),
                                 [leftId](std::size_t k) { return static_cast<int>(k) + 1 != leftId; });
    if (pick) rightId = numberAnimals + static_cast<int>(*pick) + 1;
  }
  // Setting the textures does not call Validate, so a deal never counts as a success by itself.
  left->SetTextureId(leftId);
  right->SetTextureId(rightId);
}

void Activity_8_1_2::NextAnimal() {
  SelectAnimal();
  SelectAnimalParts();
  // Enabled again only after SelectAnimal has put the new clip on the source.
  SetSpeakingEnabled(true);
}

void Activity_8_1_2::Validate() {
  const AnimalPart* left = leftAnimalPart.Get();
  const AnimalPart* right = rightAnimalPart.Get();
  if (left == nullptr || right == nullptr || animal == 0) return;
  // With 5 animals and animal 2 named, only left 2 and right 7 pass, as 7 - 5 = 2. Two matching
  // halves of another animal are not enough.
  if (left->TextureId() != right->TextureId() - numberAnimals || left->TextureId() != animal) return;
  // Both stay blocked until PlayFarmerSheep has waited; a tap in between could turn a solved half
  // or count the same success twice.
  SetSpeakingEnabled(false);
  SetHalvesEnabled(false);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), ok);
  StartCoroutine("PlayFarmerSheep", PlayFarmerSheep());
  // The counter starts at 1 and so already includes this success. With 5 animals the fifth success
  // finds 5, completes the activity and starts again at 1.
  if (correctAnimals == numberAnimals) {
    MarkAsCompleted();
    correctAnimals = 1;
  } else {
    ++correctAnimals;
  }
}

void Activity_8_1_2::SetHalvesEnabled(bool enabled) {
  for (const auto* handle : {&leftAnimalPart, &rightAnimalPart}) {
    if (AnimalPart* part = handle->Get()) part->ChangeColliderState(enabled);
  }
}

void Activity_8_1_2::SetSpeakingEnabled(bool enabled) {
  if (auto* button = locutionButton.Get()) button->SetIsEnabled(enabled);
}

engine::Routine Activity_8_1_2::PlayFarmerSheep() {
  if (auto* sheep = farmerSheep.Get()) sheep->Play(true, true);
  co_await engine::WaitSeconds(kNextAnimalDelay);
  // No wait lies between this and the next call, so the halves open together with the new animal.
  SetHalvesEnabled(true);
  NextAnimal();
}

}  // namespace a_8_1_2::Logic

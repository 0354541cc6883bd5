/*
 * Runs the game level by level. The loaded data is checked and the first level dealt while the
 * eggs are still locked; Update unlocks them once the tutorial panel has faded. Each drop then
 * goes through Find, which locks everything, plays a sound and, for a right drop, lets Validate
 * count the found hens. When all are found the sheep celebrates, and the end of that animation
 * deals the next level or ends the game. The flags allFound and finish carry the result from
 * Validate to these later steps.
 */
#include "activities/puzzles/a_4_1_1/logic/activity_4_1_1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/puzzles/a_4_1_1/logic/chicken.h"
#include "activities/puzzles/a_4_1_1/logic/egg_creator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_root.h"
#include "framework/interface/game_feedback.h"

namespace a_4_1_1::Logic {

namespace {
constexpr std::string_view kWhere = "Activity_4_1_1: config.xml ";
constexpr std::string_view kEndTextId = "ui_completed";
}  // namespace

// A handle field added to the class needs its line here too, or the visitor never sees it.
void Activity_4_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(eggsList);
  visitor(chickensList);
  visitor(eggsPanel);
  visitor(counter);
  visitor(sheepAnimationController);
  visitor(firstArrow);
  visitor(finalText);
  visitor(tutorialPanel);
}

// Keeps Update idle until the levels have been read and dealt.
void Activity_4_1_1::Awake() {
  Activity::Awake();
  dataLoaded = false;
}

void Activity_4_1_1::OnActivityLoaded() {
  // The callback holds a handle instead of the bare pointer, so data that arrives after the
  // activity is gone is dropped.
  const engine::Handle<Activity_4_1_1> self(this);
  LoadCustomData<DataModel::LevelsData>(std::string(DataModel::LevelsData::kXmlRoot),
                                        [self](DataModel::LevelsData read) {
                                          if (auto* activity = self.Get())
                                            activity->OnLevelsLoaded(std::move(read));
                                        });
}

// Reports only the first problem found. Too few eggs is an error because every hen must be found:
// with six hens and five eggs, one hen would never get its number. Too many is allowed, since the
// deal stops when a row is full. The message names the level by its id in the data, not by its
// place in the list.
std::string Activity_4_1_1::CheckLevel(const DataModel::LevelData& entry) const {
  const std::string where = "<level id=\"" + std::to_string(entry.id) + "\">";
  if (entry.eggs.size() < chickensList.size()) {
    return where + " has " + std::to_string(entry.eggs.size()) + " eggs for " +
           std::to_string(chickensList.size()) + " hens: it could never be finished";
  }
  // The nests and hens show the pictures of the numbers: a number without them cannot be matched.
  const engine::UIRoot* root = object().GetComponentInChildren<engine::UIRoot>(true);
  // Without a UI root or an atlas the pictures are not checked and the level passes on its egg
  // count alone.
  const auto atlas = root != nullptr ? root->atlas : nullptr;
  for (const int egg : entry.eggs) {
    const std::string number = std::to_string(egg);
    if (atlas != nullptr && (!atlas->Contains("Eggs/" + number) || !atlas->Contains("Chickens/" + number)))
      return where + " has the egg " + number + ", which has no egg or hen picture";
  }
  return "";
}

// Nothing in the scene is touched until every level to be played has passed. On failure dataLoaded
// stays false, so Update never unlocks the eggs.
void Activity_4_1_1::OnLevelsLoaded(DataModel::LevelsData read) {
  levelsData = std::move(read);
  const int wanted = Var(kLevelsVar).AsInt();
  const int given = static_cast<int>(levelsData.levels.size());
  // With "levels" at 10 and seven levels in the data, seven are played; a result below 1 leaves
  // nothing to play.
  lastLevel = std::min(wanted, given);
  if (lastLevel < 1) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + "var \"levels\" is " + std::to_string(wanted) +
                                   " and " + std::to_string(given) +
                                   " <level> under <levels>: nothing to play");
    return;
  }
  // Levels beyond lastLevel are never dealt, so they are not checked either.
  for (int n = 0; n < lastLevel; ++n) {
    const std::string problem = CheckLevel(levelsData.levels[static_cast<std::size_t>(n)]);
    if (!problem.empty()) {
      Common::Logic::LeaveUnplayable(std::string(kWhere) + problem);
      return;
    }
  }
  // Too few levels is logged but does not stop the game, which just ends sooner.
  if (given < wanted) {
    engine::log::Error(std::string(kWhere) + "var \"levels\" is " + std::to_string(wanted) +
                       " but <levels> has " + std::to_string(given) + " <level>: the game ends after level " +
                       std::to_string(given));
  }
  if (auto* text = finalText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  if (auto* controller = sheepAnimationController.Get()) {
    if (auto* celebration = controller->Get(kCelebration)) {
      const engine::Handle<Activity_4_1_1> self(this);
      // Only the celebration is listened to, so the sheep's reaction to a wrong drop ends without
      // moving the game on.
      sheepCompleted_ =
          celebration->OnCompleted.Connect([self](Common::Interface::UITextureAnimation& sender) {
            if (auto* activity = self.Get()) activity->sheepAnimation_OnCompleted(sender);
          });
    }
  }
  // Nests and hens must be marked free before the deal, which draws only from free ones. The egg
  // colliders stay off until Update turns them on.
  for (auto& handle : eggsList) {
    if (EggCreator* creator = handle.Get()) {
      creator->SetOccupied(false);
      if (auto* collider = creator->EggCollider()) collider->SetEnabled(false);
    }
  }
  for (auto& handle : chickensList) {
    if (Chicken* chicken = handle.Get()) chicken->SetOccupied(false);
  }
  InitEggsAndChickens(chickenLevel);
  if (auto* count = counter.Get()) count->SetValue(chickenLevel, false);
  canDrag = false;
  // Set after the deal, so Update can't unlock the nests before they hold their eggs.
  dataLoaded = true;
  if (auto* hint = firstArrow.Get()) hint->Hide();
}

// Does its work once: after the unlock canDrag is true and every later call returns at the first
// test.
void Activity_4_1_1::Update() {
  if (canDrag || !dataLoaded) return;
  // The fade counts as finished when alpha is within 0.0001 of zero, as a float may not land on
  // zero exactly. With no tutorial panel the eggs unlock at once.
  if (const engine::UIPanel* panel = tutorialPanel.Get();
      panel != nullptr && std::abs(panel->alpha()) > 1e-4f)
    return;
  canDrag = true;
  for (auto& handle : eggsList) {
    if (EggCreator* creator = handle.Get()) {
      if (auto* collider = creator->EggCollider()) collider->SetEnabled(true);
    }
  }
  if (auto* hint = firstArrow.Get()) hint->Show();
}

// Levels count from 1 and the list from 0, so level 1 reads entry 0; a number out of range deals
// nothing. Callers free the nests and hens first.
void Activity_4_1_1::InitEggsAndChickens(int lvl) {
  if (lvl < 1 || lvl > static_cast<int>(levelsData.levels.size())) return;
  for (const int egg : levelsData.levels[static_cast<std::size_t>(lvl - 1)].eggs) {
    // Nest and hen are drawn separately, so an egg's place in its row tells nothing about where
    // its hen stands.
    const auto nest = engine::random::PickFree(eggsList.size(), [this](std::size_t i) {
      const EggCreator* creator = eggsList[i].Get();
      return creator != nullptr && !creator->Occupied();
    });
    const auto hen = engine::random::PickFree(chickensList.size(), [this](std::size_t i) {
      const Chicken* chicken = chickensList[i].Get();
      return chicken != nullptr && !chicken->Occupied();
    });
    // A level with more eggs than nests or hens places no more once either row is full.
    if (!nest || !hen) {
      // With six nests and six hens, a level of eight eggs places its first six and leaves out the
      // last two.
      engine::log::Warning(std::string(kWhere) + "level " + std::to_string(lvl) + " has more eggs than its " +
                           std::to_string(eggsList.size()) + " nests and " +
                           std::to_string(chickensList.size()) + " hens: the rest are left out");
      break;
    }
    eggsList[*nest]->Init(egg);
    // Init marks the hen as occupied, which takes it out of the draw for the next egg.
    chickensList[*hen]->Init(egg);
  }
  // Found marks left from the level before would make Validate count the new one as complete at
  // the first right drop.
  for (auto& handle : chickensList) {
    if (Chicken* chicken = handle.Get()) chicken->SetFound(false);
  }
  allFound = false;
}

void Activity_4_1_1::AllColliders(bool state) {
  if (engine::UIPanel* panel = eggsPanel.Get()) panel->SetAlpha(state ? 1.f : kLockedAlpha);
  for (auto& handle : eggsList) {
    if (EggCreator* creator = handle.Get()) creator->EnableColliders(state);
  }
  for (auto& handle : chickensList) {
    if (Chicken* chicken = handle.Get()) {
      if (auto* collider = chicken->ChickenCollider()) collider->SetEnabled(state);
    }
  }
}

void Activity_4_1_1::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), clip);
}

// For a right drop the hen must already be marked as found, because Validate counts those marks.
// Validate runs before the wait starts, so allFound is settled when WaitForSound reads it.
void Activity_4_1_1::Find(bool state, bool /*sound*/) {
  AllColliders(false);
  std::shared_ptr<engine::AudioClip> clip;
  if (state) {
    clip = Audio(kChickenClip);
    PlayClip(clip);
    Validate();
  } else {
    if (auto* controller = sheepAnimationController.Get()) controller->Play(kReaction, true, true);
    clip = sheep;
    PlayClip(clip);
  }
  // An earlier wait is stopped first, or it would unlock everything in the middle of the new
  // sound. Without a clip the wait is zero seconds, so the lock does not last.
  StopCoroutine("WaitForSound");
  StartCoroutine("WaitForSound", WaitForSound(clip != nullptr ? clip->Length() : 0));
}

engine::Routine Activity_4_1_1::WaitForSound(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // With all hens found the colliders stay off here; the end of the celebration turns them on
  // again, after the next level is dealt.
  if (allFound) {
    PlayClip(Ok);
  } else {
    AllColliders(true);
  }
}

void Activity_4_1_1::Validate() {
  const auto found = std::count_if(chickensList.begin(), chickensList.end(), [](const auto& handle) {
    const Chicken* chicken = handle.Get();
    return chicken != nullptr && chicken->Found();
  });
  if (found == static_cast<std::ptrdiff_t>(chickensList.size())) allFound = true;
  if (!allFound) return;
  // With lastLevel at 3, levels 1 and 2 stay locked until the next deal, while level 3 sets
  // finish, which makes the end of the celebration end the game.
  if (chickenLevel < lastLevel) {
    AllColliders(false);
  } else {
    finish = true;
  }
  if (auto* controller = sheepAnimationController.Get()) controller->Play(kCelebration, true, true);
}

void Activity_4_1_1::sheepAnimation_OnCompleted(Common::Interface::UITextureAnimation& /*sender*/) {
  if (finish) {
    Common::Logic::EndGame(*this, object().GetComponent<engine::AudioSource>(), applause, finalText.Get());
    return;
  }
  // The level steps up before the deal, which takes the new number, and the rows are freed before
  // it too; with all of them still occupied, no egg would be placed.
  ++chickenLevel;
  if (auto* count = counter.Get()) count->SetValue(chickenLevel, true);
  for (auto& handle : eggsList) {
    if (EggCreator* creator = handle.Get()) creator->SetOccupied(false);
  }
  for (auto& handle : chickensList) {
    if (Chicken* chicken = handle.Get()) chicken->SetOccupied(false);
  }
  InitEggsAndChickens(chickenLevel);
  AllColliders(true);
}

// When no hen has the number, firstTime stays true and the first hint stays in view. The loop does
// not stop at a match, so two hens with the same number both get their arrow.
void Activity_4_1_1::ShowChickenArrow(int eggId) {
  for (auto& handle : chickensList) {
    Chicken* chicken = handle.Get();
    if (chicken == nullptr || chicken->Id() != eggId) continue;
    firstTime = false;
    if (auto* hint = firstArrow.Get()) hint->object().SetActive(false);
    if (auto* arrow = chicken->chickenArrow.Get()) arrow->object().SetActive(true);
  }
}

// Clears the arrows of the whole row, so the caller needn't know which hen was showing one.
void Activity_4_1_1::HideAllChickenArrows() {
  for (auto& handle : chickensList) {
    if (Chicken* chicken = handle.Get()) {
      if (auto* arrow = chicken->chickenArrow.Get()) arrow->object().SetActive(false);
    }
  }
}

}  // namespace a_4_1_1::Logic

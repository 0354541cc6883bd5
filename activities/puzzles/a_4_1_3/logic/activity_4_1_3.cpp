/*
 * Deals the levels and judges the answers. Once the config is read, unknown bands are dropped, the
 * first level is dealt and the hands slide in; a right answer sends them out, deals the next level
 * while they are away and brings them back. `currentLevelIndex` is the number of levels dealt so
 * far, so it is at once the index of the next level and the number shown for the present one.
 * Callbacks that may run later hold a handle and check it first.
 */
#include "activities/puzzles/a_4_1_3/logic/activity_4_1_3.h"

#include <utility>

#include "activities/puzzles/a_4_1_3/logic/hand.h"
#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "framework/interface/game_feedback.h"

namespace a_4_1_3::Logic {

namespace {
constexpr std::string_view kWhere = "Activity_4_1_3: config.xml ";
constexpr std::string_view kEndTextId = "ui_completed";
}  // namespace

void Activity_4_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(validateButton);
  visitor(counter);
  visitor(handLeft);
  visitor(handRight);
  visitor(animatedText);
  visitor(tutorialItemPress);
  visitor(tutorialItemDrop);
  visitor(rubbers);
  visitor(hands);
}

void Activity_4_1_3::Awake() {
  Activity::Awake();
  SetCheckEnabled(false);
  // ToggleHands walks this list, so both handles have to be in it before a slide.
  hands = {handLeft, handRight};
}

void Activity_4_1_3::SetCheckEnabled(bool enabled) {
  if (auto* button = validateButton.Get()) button->SetIsEnabled(enabled);
}

void Activity_4_1_3::OnActivityLoaded() {
  const engine::Handle<Activity_4_1_3> self(this);
  LoadCustomData<DataModel::LevelsData>(std::string(DataModel::LevelsData::kXmlRoot),
                                        [self](DataModel::LevelsData read) {
                                          if (auto* activity = self.Get())
                                            activity->OnLevelsLoaded(std::move(read));
                                        });
}

void Activity_4_1_3::LeaveOutUnknownBands() {
  const auto known = [](int size, int color) { return Rubber::SizeOf(size) && Rubber::ColorOf(color); };
  for (std::size_t l = 0; l < levelsData.Levels.size(); ++l) {
    auto& entry = levelsData.Levels[l];
    const std::string where = std::string(kWhere) + "level " + std::to_string(l + 1) + ": ";
    std::erase_if(entry.colors, [&](const DataModel::LevelsData::RubberData& band) {
      if (known(band.size, band.color)) return false;
      engine::log::Error(where + "<color size=\"" + std::to_string(band.size) + "\" color=\"" +
                         std::to_string(band.color) + "\"> is not a band size 0-1 and colour 0-6: left out");
      return true;
    });
    for (std::size_t r = 0; r < entry.rows.size(); ++r) {
      std::erase_if(entry.rows[r].cols, [&](const DataModel::LevelsData::ColData& col) {
        if (known(col.size, col.color)) return false;
        engine::log::Error(where + "row " + std::to_string(r + 1) + " <col index=\"" +
                           std::to_string(col.index) + "\" size=\"" + std::to_string(col.size) +
                           "\" color=\"" + std::to_string(col.color) +
                           "\"> is not a band size 0-1 and colour 0-6: left out");
        return true;
      });
    }
  }
}

void Activity_4_1_3::OnLevelsLoaded(DataModel::LevelsData read) {
  levelsData = std::move(read);
  // Returns before anything is dealt, so the hands stay out at their start position.
  if (levelsData.Levels.empty()) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + "has no <level> under <levels>: nothing to play");
    return;
  }
  // Has to come before the first deal: LoadNextLevel dereferences ColorOf and SizeOf without a
  // test.
  LeaveOutUnknownBands();
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  LoadNextLevel();
  const engine::Handle<Activity_4_1_3> self(this);
  // The press hint waits until both hands have arrived.
  ToggleHands(true, [self] {
    Activity_4_1_3* activity = self.Get();
    if (activity == nullptr) return;
    if (auto* hint = activity->tutorialItemPress.Get()) hint->Show();
  });
}

void Activity_4_1_3::LoadNextLevel() {
  if (currentLevelIndex >= static_cast<int>(levelsData.Levels.size())) return;
  const auto& dealt = levelsData.Levels[static_cast<std::size_t>(currentLevelIndex)];
  // Raised before the messages and the counter use it: the first level, index 0, is shown as 1.
  ++currentLevelIndex;
  // Also brings back slots that the level before switched off for lack of a colour.
  for (auto& handle : rubbers) {
    if (Rubber* rubber = handle.Get()) {
      rubber->DoReset();
      rubber->SetIsEnabled(true);
      rubber->object().SetActive(true);
    }
  }
  // Colours the distractors must not take: those of the level, then white, then each distractor
  // already chosen, so that no two of them match.
  std::vector<Rubber::RubberColor> excluded;
  for (const auto& band : dealt.colors) {
    const auto color = *Rubber::ColorOf(band.color);
    const auto size = *Rubber::SizeOf(band.size);
    excluded.push_back(color);
    bool placed = false;
    for (auto& handle : rubbers) {
      Rubber* rubber = handle.Get();
      // A band takes the first free slot of its own size and the search stops: two bands of size 0
      // need two such slots, or the second is logged and not offered.
      if (rubber == nullptr || rubber->Initialized() || rubber->Size() != size) continue;
      rubber->Init(color);
      placed = true;
      break;
    }
    if (!placed) {
      engine::log::Error(std::string(kWhere) + "level " + std::to_string(currentLevelIndex) +
                         " asks for more bands of size " + std::to_string(band.size) +
                         " than the palette holds");
    }
  }
  excluded.push_back(Rubber::RubberColor::White);
  // Slots still free after the level's own bands become distractors.
  for (auto& handle : rubbers) {
    Rubber* rubber = handle.Get();
    if (rubber == nullptr || rubber->Initialized()) continue;
    const auto color = Rubber::GetColor(excluded, 0);
    if (!color) {
      // Every colour of the table is taken: this slot has no distractor to show.
      engine::log::Error(std::string(kWhere) + "level " + std::to_string(currentLevelIndex) +
                         " leaves no colour for the palette band " + rubber->object().name() +
                         ": it is left out");
      rubber->SetIsEnabled(false);
      rubber->object().SetActive(false);
      continue;
    }
    rubber->Init(*color);
    excluded.push_back(*color);
  }
  if (Hand* model = handLeft.Get()) model->Init(dealt);
  if (Hand* child = handRight.Get()) child->DoReset(true);
  if (auto* count = counter.Get()) count->SetValue(currentLevelIndex, true);
  // A new level starts with nothing placed, so the check stays shut until Dropped.
  SetCheckEnabled(false);
}

void Activity_4_1_3::ToggleHands(bool visible, std::function<void()> done) {
  // Shared by the callbacks of the hands and counted before a slide starts, so that `done` runs
  // once, after the last arrival: 2, 1, 0.
  auto remaining = std::make_shared<int>(0);
  for (auto& handle : hands) {
    if (handle.Get() != nullptr) ++*remaining;
  }
  // With no hand there would be no callback to wait for, so `done` runs at once and the caller's
  // next step still happens.
  if (*remaining == 0) {
    if (done) done();
    return;
  }
  auto callback = std::make_shared<std::function<void()>>(std::move(done));
  for (auto& handle : hands) {
    if (Hand* hand = handle.Get()) {
      hand->Toggle(visible, [remaining, callback] {
        if (--*remaining == 0 && *callback) (*callback)();
      });
    }
  }
}

void Activity_4_1_3::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), clip);
}

void Activity_4_1_3::Validate() {
  Hand* model = handLeft.Get();
  Hand* child = handRight.Get();
  if (model == nullptr || child == nullptr) return;
  if (!model->CheckAnswer(*child)) {
    PlayClip(wrongClip);
    // The child's bands go back; the level and the model stay for another try.
    child->DoReset(false);
    return;
  }
  PlayClip(okClip);
  // A second press while the hands slide out would check the same answer again and skip a level.
  SetCheckEnabled(false);
  // With three levels the index is 3 after the last deal, so 3 < 3 fails and the activity ends
  // instead of loading.
  if (currentLevelIndex < static_cast<int>(levelsData.Levels.size())) {
    GoToNextLevel();
    return;
  }
  for (auto& handle : rubbers) {
    if (Rubber* rubber = handle.Get()) rubber->SetIsEnabled(false);
  }
  if (auto* text = animatedText.Get()) text->Show(Common::Logic::kEndTextTime);
  MarkAsCompleted();
  Return();
}

void Activity_4_1_3::GoToNextLevel() {
  const engine::Handle<Activity_4_1_3> self(this);
  ToggleHands(false, [self] {
    Activity_4_1_3* activity = self.Get();
    if (activity == nullptr) return;
    // Dealt between the two slides, while the hands are out, so the change of pattern is not seen.
    activity->LoadNextLevel();
    activity->ToggleHands(true, nullptr);
  });
}

void Activity_4_1_3::Pressed() {
  // Holds for the life of the activity, not per level: only the first press swaps the hints.
  if (tutorialShown) return;
  tutorialShown = true;
  if (auto* hint = tutorialItemPress.Get()) hint->Hide();
  if (auto* hint = tutorialItemDrop.Get()) hint->Show();
}

void Activity_4_1_3::Dropped() {
  SetCheckEnabled(true);
  if (auto* hint = tutorialItemDrop.Get()) hint->Hide();
}

}  // namespace a_4_1_3::Logic

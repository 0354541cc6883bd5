/*
 * Runs the round: it reads the page limits, deals random pages, compares the notebooks and fades
 * between the tile panel and the notebook panel. A tile tap enters through SetDifficulty, a check
 * through Validate and the back button through BackToDifficulty; each starts a routine that waits
 * and then carries the change on. The two panel changes are chains in which the end of one fade
 * starts the next. The check and back buttons go off as a check or a return begins, and a later
 * routine turns them on again.
 */
#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"

#include <algorithm>
#include <string>

#include "activities/maths/a_2_1_1/interface/back_difficulty_button.h"
#include "activities/maths/a_2_1_1/interface/level.h"
#include "activities/maths/a_2_1_1/interface/notebook.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_1_1::Logic {

namespace {

constexpr std::string_view kPageAudioId = "1";
constexpr std::string_view kNumberLevelsVar = "numberlevels";

}  // namespace

// Visits every handle the class holds, so a new handle field belongs here too. The two answer
// clips are shared pointers and are not visited.
void Activity_2_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheep);
  visitor(levelList);
  visitor(notebookList);
  visitor(difficultyPanel);
  visitor(notebooksPanel);
  visitor(validateButton);
  visitor(backdifficultyButton);
}

engine::AudioSource* Activity_2_1_1::Source() const { return object().GetComponent<engine::AudioSource>(); }

// Difficulty 1 reads index 0. The 0 for an unknown difficulty is what SetDifficulty, CheckData and
// Notebook::NextNumber take as "no limit".
int Activity_2_1_1::Limit(int dif) const {
  if (dif < 1 || dif > static_cast<int>(levelLimits.size())) return 0;
  return levelLimits[static_cast<std::size_t>(dif - 1)];
}

// The limits come first, because CheckData judges the list that ReadLimits fills.
void Activity_2_1_1::OnActivityLoaded() {
  ReadLimits();
  CheckData();
}

void Activity_2_1_1::ReadLimits() {
  levelLimits.clear();
  // No more difficulties than config.xml has vars: an absurd count would only log misses for ever.
  const int count = std::min(Var(kNumberLevelsVar).AsInt(), static_cast<int>(ConfigData().Vars().size()));
  // The var "1" lands at index 0. A count of zero or less leaves the list empty, which CheckData
  // reports.
  for (int dif = 1; dif <= count; ++dif) levelLimits.push_back(Var(std::to_string(dif)).AsInt());
}

void Activity_2_1_1::CheckData() const {
  const std::string where = "Activity_2_1_1: ";
  if (levelLimits.empty()) engine::log::Error(where + "config.xml gives no difficulty (\"numberlevels\")");
  if (notebookList.empty()) engine::log::Error(where + "the scene has no notebook");
  // Becomes the page count of the thinnest notebook; -1 means none was found, and the upper bound
  // is then not tested.
  int pages = -1;
  for (const auto& handle : notebookList) {
    if (const Interface::Notebook* notebook = handle.Get()) {
      pages = pages < 0 ? notebook->PageCount() : std::min(pages, notebook->PageCount());
    }
  }
  for (std::size_t i = 0; i < levelLimits.size(); ++i) {
    const int limit = levelLimits[i];
    // With 9 pages, limits 1 to 9 pass and 0 or 10 is logged. Nothing is corrected here.
    if (limit < 1 || (pages >= 0 && limit > pages)) {
      engine::log::Error(where + "the page limit " + std::to_string(limit) + " of difficulty " +
                         std::to_string(i + 1) + " is not within the notebooks' " + std::to_string(pages) +
                         " pages");
    }
  }
  for (const auto& handle : levelList) {
    if (const Interface::Level* tile = handle.Get(); tile != nullptr && Limit(tile->Difficulty()) < 1) {
      engine::log::Error(where + "the tile of difficulty " + std::to_string(tile->Difficulty()) +
                         " has no page limit in config.xml");
    }
  }
}

void Activity_2_1_1::SetDifficulty(int dif) {
  // Refused before anything changes, so the previous difficulty and the panels stay as they are.
  if (Limit(dif) < 1) {
    engine::log::Error("Activity_2_1_1: difficulty " + std::to_string(dif) + " has no page limit");
    return;
  }
  EnableLevels();
  StartCoroutine(WaitforPanel(kTileDelay));
  // Must be set before the deal, since RandomNumber reads the limit of the stored difficulty. The
  // deal itself does not wait for the fade.
  difficulty = dif;
  InitNotebooks();
}

void Activity_2_1_1::EnableLevels() {
  for (const auto& handle : levelList) {
    if (Interface::Level* tile = handle.Get()) tile->SetColliderEnabled(true);
  }
}

void Activity_2_1_1::BackToDifficulty() {
  // Off at once, not after the delay, so that a second tap in that half second does not start
  // another return.
  SetButtonsEnabled(false);
  StartCoroutine(WaitForClick());
}

// The check button is switched through its own component, the back button through its collider.
// Either handle may be empty without affecting the other.
void Activity_2_1_1::SetButtonsEnabled(bool enabled) {
  if (auto* button = validateButton.Get()) button->SetIsEnabled(enabled);
  if (auto* button = backdifficultyButton.Get()) button->SetColliderEnabled(enabled);
}

// A limit of 5 draws 1 to 4, so the dealt page indexes are 0 to 3; page index 4 is reached by
// turning.
int Activity_2_1_1::RandomNumber() const { return engine::random::Range(1, Limit(difficulty)); }

void Activity_2_1_1::InitNotebooks() {
  for (const auto& handle : notebookList) {
    Interface::Notebook* notebook = handle.Get();
    if (notebook == nullptr) continue;
    // Every page off but the drawn one; a page the notebook does not have leaves them all off.
    notebook->ShowPage(RandomNumber() - 1);
    if (auto* source = notebook->object().GetComponent<engine::AudioSource>())
      source->SetClip(Audio(kPageAudioId));
  }
}

void Activity_2_1_1::Validate() {
  SetButtonsEnabled(false);
  bool right = false;
  // An empty list or an empty first handle counts as a wrong answer. Later empty handles are
  // skipped.
  if (const Interface::Notebook* reference = !notebookList.empty() ? notebookList.front().Get() : nullptr) {
    const int first = reference->Number();
    right = true;
    for (const auto& handle : notebookList) {
      if (const Interface::Notebook* notebook = handle.Get();
          notebook != nullptr && notebook->Number() != first) {
        // Page indexes 2, 2, 2, 2 are right; 2, 2, 3, 2 are wrong.
        right = false;
      }
    }
  }
  if (right) {
    if (auto* animation = sheep.Get()) animation->Play(true, true);
    MarkAsCompleted();
  }
  ShowNextNumbers(right);
}

void Activity_2_1_1::ShowNextNumbers(bool right) {
  // Only the clip is chosen here; WaitforValidateSound plays it after the delay.
  if (auto* source = Source()) source->SetClip(right ? ok : wrong);
  StartCoroutine(WaitforValidateSound(right));
}

void Activity_2_1_1::HideDifficultyPanel() {
  engine::UIWidget* panel = difficultyPanel.Get();
  if (panel == nullptr) return;
  // The callback runs when the fade ends, so it holds a handle and looks the activity up again
  // instead of keeping a bare pointer to it.
  engine::Handle<Activity_2_1_1> self(this);
  UIExtensions::Animate(
      *panel, kPanelFadeTime,
      {.prop = engine::Prop::Alpha, .value = 0.f, .ease = engine::Ease::Linear, .onComplete = [self] {
         if (auto* activity = self.Get()) activity->ShowNotebooksPanel();
       }});
}

void Activity_2_1_1::ShowNotebooksPanel() {
  if (engine::UIWidget* panel = notebooksPanel.Get()) {
    UIExtensions::Animate(*panel, kPanelFadeTime,
                          {.prop = engine::Prop::Alpha, .value = 1.f, .ease = engine::Ease::Linear});
  }
}

// The way back mirrors HideDifficultyPanel: the tiles fade in only once the notebooks have faded
// out. Without a notebooks panel the chain stops here.
void Activity_2_1_1::HideNotebooksPanel() {
  engine::UIWidget* panel = notebooksPanel.Get();
  if (panel == nullptr) return;
  engine::Handle<Activity_2_1_1> self(this);
  UIExtensions::Animate(
      *panel, kPanelFadeTime,
      {.prop = engine::Prop::Alpha, .value = 0.f, .ease = engine::Ease::Linear, .onComplete = [self] {
         if (auto* activity = self.Get()) activity->ShowDifficultyPanel();
       }});
}

void Activity_2_1_1::ShowDifficultyPanel() {
  engine::UIWidget* panel = difficultyPanel.Get();
  if (panel == nullptr) return;
  engine::Handle<Activity_2_1_1> self(this);
  UIExtensions::Animate(
      *panel, kPanelFadeTime,
      {.prop = engine::Prop::Alpha, .value = 1.f, .ease = engine::Ease::Linear, .onComplete = [self] {
         if (auto* activity = self.Get()) activity->EnableLevels();
       }});
}

engine::Routine Activity_2_1_1::WaitforPanel(float i) {
  co_await engine::WaitSeconds(i);
  // This only starts the fade and returns, so the buttons go on as the tiles begin to fade.
  HideDifficultyPanel();
  SetButtonsEnabled(true);
}

engine::Routine Activity_2_1_1::WaitForClick() {
  co_await engine::WaitSeconds(kBackDelay);
  HideNotebooksPanel();
}

engine::Routine Activity_2_1_1::WaitforValidateSound(bool right) {
  co_await engine::WaitSeconds(kAnswerSoundDelay);
  if (auto* source = Source()) source->Play();
  co_await engine::WaitSeconds(kNextMoveDelay);
  // A wrong answer frees the buttons but leaves the pages as the child set them, to be turned
  // further; only a right one deals again.
  SetButtonsEnabled(true);
  if (right) InitNotebooks();
}

}  // namespace a_2_1_1::Logic

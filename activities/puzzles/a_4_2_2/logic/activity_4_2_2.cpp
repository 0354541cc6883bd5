/*
 * Runs the levels of the picture game and judges the taps. DelayNext clears the grids and calls
 * LoadNextLevel, which deals the level's pictures to matching squares of both grids, fills the
 * other right squares with different pictures and opens the right grid for taps.
 * OnRightSquareSelected then compares the tapped square with the left one at the same position,
 * and the last find starts DelayNext again or, after the final level, ShowMessage. The colliders
 * of the right grid act as the gate: they are off while squares change or a wrong answer is shown.
 * The two square lists must run in the same order, since one index names a square in both.
 */
#include "activities/puzzles/a_4_2_2/logic/activity_4_2_2.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "framework/scene/activity_kit.h"

namespace a_4_2_2::Logic {

namespace Kit = Common::Kit;

void Activity_4_2_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(leftGrid);
  visitor(rightGrid);
  visitor(counter);
  visitor(animatedText);
  visitor(sheepController);
  visitor(sheepTexture);
  visitor(lastUnhappyTexture);
  visitor(leftSquares);
  visitor(rightSquares);
}

int Activity_4_2_2::ItemsForLevel(int level) {
  if (level <= 3) return 1;
  if (level <= 6) return 2;
  if (level <= 9) return 3;
  return 4;
}

// The lists are emptied first, so that a repeated call does not enter squares twice.
void Activity_4_2_2::Awake() {
  Activity::Awake();
  leftSquares.clear();
  rightSquares.clear();
  if (const engine::Object* grid = leftGrid.Get()) {
    for (auto* square : grid->GetComponentsInChildren<Interface::SquareController>()) {
      // A right square is also a SquareController and would be found by this search, so it is
      // sorted out by its type.
      if (dynamic_cast<Interface::RightSquareController*>(square) == nullptr)
        leftSquares.emplace_back(square);
    }
  }
  if (const engine::Object* grid = rightGrid.Get()) {
    for (auto* square : grid->GetComponentsInChildren<Interface::RightSquareController>()) {
      rightSquares.emplace_back(square);
    }
  }
}

void Activity_4_2_2::ForEachSquare(const std::function<void(Interface::SquareController&)>& action) const {
  for (const auto& handle : leftSquares) {
    if (auto* square = handle.Get()) action(*square);
  }
  for (const auto& handle : rightSquares) {
    if (auto* square = handle.Get()) action(*square);
  }
}

// Starts from level 0, as LoadNextLevel raises the number before it deals. The first level thus
// takes the same path through DelayNext as the later ones.
void Activity_4_2_2::OnActivityLoaded() {
  currentLevel = 0;
  loopCount = 0;
  ForEachSquare([](Interface::SquareController& square) { square.ResetSquare(); });
  // Dropping the scoped connections disconnects them; without this a second load would handle each
  // tap twice.
  selections_.clear();
  // The callbacks hold a handle instead of a bare pointer and do nothing once the activity is
  // gone.
  const engine::Handle<Activity_4_2_2> self(this);
  for (const auto& handle : rightSquares) {
    if (auto* square = handle.Get()) {
      selections_.emplace_back(square->OnSelected.Connect([self](Interface::RightSquareController& sender) {
        if (auto* activity = self.Get()) activity->OnRightSquareSelected(sender);
      }));
    }
  }
  ToggleSquares(false);
  StartCoroutine("DelayNext", DelayNext());
}

void Activity_4_2_2::ToggleSquares(bool enabled) {
  for (const auto& handle : rightSquares) {
    if (auto* square = handle.Get()) square->SetIsEnabled(enabled);
  }
}

// The squares are emptied only after showAgainTime, by default 1 second, which is longer than
// their fade of 0.5. With a shorter time the pictures would vanish before the fade ends.
engine::Routine Activity_4_2_2::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  ForEachSquare([](Interface::SquareController& square) { square.Hide(); });
  co_await engine::WaitSeconds(showAgainTime);
  ForEachSquare([](Interface::SquareController& square) { square.ResetSquare(); });
  LoadNextLevel();
}

// The order matters: the level's own pictures are dealt first, because SetRightSquares leaves out
// whatever is in textureIdUsed by then. Taps are allowed last, and not at all when a deal fails.
void Activity_4_2_2::LoadNextLevel() {
  textureIdUsed.clear();
  rightSquaresUsed.clear();
  ++currentLevel;
  if (auto* badge = counter.Get()) badge->SetValue(currentLevel, true);
  currentItems = 0;
  loopCount = ItemsForLevel(currentLevel);
  for (int i = 0; i < loopCount; ++i) {
    if (!InitializeSquares(currentLevel)) return;
  }
  if (!SetRightSquares()) return;
  ForEachSquare([](Interface::SquareController& square) { square.Show(); });
  ToggleSquares(true);
}

// Picks an index from 0 but returns an id from 1, as 0 stands for no picture: index 4 gives
// picture 5. The id is recorded at once, so the next pick on this level cannot repeat it.
int Activity_4_2_2::GetRandomIndex(int count) {
  const auto pick = Kit::PickFree(static_cast<std::size_t>(std::max(count, 0)), [this](std::size_t i) {
    return std::find(textureIdUsed.begin(), textureIdUsed.end(), static_cast<int>(i) + 1) ==
           textureIdUsed.end();
  });
  if (!pick) return 0;
  const int pictureId = static_cast<int>(*pick) + 1;
  textureIdUsed.push_back(pictureId);
  return pictureId;
}

// A square is free while its id is 0, which relies on DelayNext having reset the grid before the
// deal.
int Activity_4_2_2::GetRandomSquare(int count) {
  const auto pick = Kit::PickFree(static_cast<std::size_t>(std::max(count, 0)), [this](std::size_t i) {
    const Interface::SquareController* square = leftSquares[i].Get();
    return square != nullptr && square->Id() == 0;
  });
  return pick ? static_cast<int>(*pick) : -1;
}

// Sets stopped_ before anything else, so that neither a tap nor a waiting EnableSquares opens the
// grid again on the way out.
void Activity_4_2_2::CannotPlay(const std::string& what) {
  engine::log::Error("Activity_4_2_2: " + what + " on level " + std::to_string(currentLevel) +
                     ": the activity cannot go on");
  stopped_ = true;
  ToggleSquares(false);
  Return();
}

bool Activity_4_2_2::InitializeSquares(int levelNumber) {
  currentId = GetRandomIndex(numberItems);
  if (currentId == 0) {
    CannotPlay("no picture left among the " + std::to_string(numberItems) + " (\"numberItems\")");
    return false;
  }
  // The smaller of the two sizes is the limit, so the index is valid in both lists even if the
  // grids differ.
  const int index = GetRandomSquare(static_cast<int>(std::min(leftSquares.size(), rightSquares.size())));
  if (index < 0) {
    CannotPlay("no free square left among the " + std::to_string(leftSquares.size()));
    return false;
  }
  rightSquaresUsed.push_back(index);
  const std::string resource = std::to_string(currentId);
  const engine::TextureRef texture = Texture(resource);
  // The same picture goes to both sides, visible on the left and hidden on the right.
  if (auto* left = leftSquares[static_cast<std::size_t>(index)].Get())
    left->SetSquare(currentId, texture, true);
  if (auto* right = rightSquares[static_cast<std::size_t>(index)].Get()) {
    right->SetSquare(currentId, texture, false);
    if (levelNumber == 1) right->ShowTutorialItem();
  }
  return true;
}

// Gives every right square outside the level's own a picture too, so that a wrong tap has
// something to reveal. With 16 pictures and the 4 of level 10 taken, 12 are left to draw from.
bool Activity_4_2_2::SetRightSquares() {
  for (std::size_t i = 0; i < rightSquares.size(); ++i) {
    if (std::find(rightSquaresUsed.begin(), rightSquaresUsed.end(), static_cast<int>(i)) !=
        rightSquaresUsed.end())
      continue;
    Interface::RightSquareController* square = rightSquares[i].Get();
    if (square == nullptr) continue;
    // Repeats among these squares are allowed; only the level's own pictures are left out.
    const auto pick =
        Kit::PickFree(static_cast<std::size_t>(std::max(numberItems, 0)), [this](std::size_t n) {
          return std::find(textureIdUsed.begin(), textureIdUsed.end(), static_cast<int>(n) + 1) ==
                 textureIdUsed.end();
        });
    if (!pick) {
      CannotPlay("no picture left for the other squares among the " + std::to_string(numberItems) +
                 " (\"numberItems\")");
      return false;
    }
    const int pictureId = static_cast<int>(*pick) + 1;
    square->SetSquare(pictureId, Texture(std::to_string(pictureId)), false);
  }
  return true;
}

void Activity_4_2_2::ShowSheep(bool sad) {
  if (auto* normal = sheepTexture.Get()) normal->object().SetActive(!sad);
  if (auto* unhappy = lastUnhappyTexture.Get()) unhappy->object().SetActive(sad);
}

// There is one source for both sounds, so a new clip replaces the one before.
void Activity_4_2_2::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(clip);
    source->Play();
  }
}

// Closes the grid first and opens it again at once for a right answer that does not end the level.
// After a wrong one it stays closed until EnableSquares, by default 0.2 + 1 = 1.2 seconds later,
// when the square's cross has already gone after its 1 second.
void Activity_4_2_2::OnRightSquareSelected(Interface::RightSquareController& sender) {
  if (stopped_) return;
  ToggleSquares(false);
  // A negative position becomes a huge index here and fails the range check, so the tap counts as
  // wrong.
  const std::size_t at = static_cast<std::size_t>(sender.Position());
  const Interface::SquareController* left = at < leftSquares.size() ? leftSquares[at].Get() : nullptr;
  // The test against 0 keeps two empty squares from counting as a match.
  if (left != nullptr && left->Id() != 0 && left->Id() == sender.Id()) {
    ToggleSquares(true);
    // A square already found is not counted again; otherwise tapping it twice could finish a level
    // with pictures still hidden.
    if (sender.Marked()) return;
    ShowSheep(false);
    sender.SetOk();
    ++currentItems;
    if (currentItems != loopCount) return;
    ToggleSquares(false);
    PlayClip(okClip);
    if (auto* sheep = sheepController.Get()) sheep->Play(kCelebration, true, true);
    if (currentLevel < numberLevels) {
      StartCoroutine("DelayNext", DelayNext());
    } else {
      // Completion is marked before the wait in ShowMessage, not after it.
      MarkAsCompleted();
      StartCoroutine("ShowMessage", ShowMessage());
    }
    return;
  }
  PlayClip(wrongClip);
  sender.SetWrong();
  ShowSheep(true);
  StartCoroutine("PlayUnhappy", PlayUnhappy());
}

engine::Routine Activity_4_2_2::ShowMessage() {
  co_await engine::WaitSeconds(showMessageTime);
  ForEachSquare([](Interface::SquareController& square) { square.Hide(); });
  if (auto* text = animatedText.Get()) text->Show(1);
  Return();
}

// The sad animation waits a moment after ShowSheep has swapped the textures, then hands over to
// EnableSquares.
engine::Routine Activity_4_2_2::PlayUnhappy() {
  co_await engine::WaitSeconds(playUnhappyTime);
  if (auto* sheep = sheepController.Get()) sheep->Play(kSad, true, true);
  StartCoroutine("EnableSquares", EnableSquares());
}

engine::Routine Activity_4_2_2::EnableSquares() {
  co_await engine::WaitSeconds(enableSquaresTime);
  // The activity may have been stopped during the wait, and then the grid must stay closed.
  if (!stopped_) ToggleSquares(true);
}

}  // namespace a_4_2_2::Logic

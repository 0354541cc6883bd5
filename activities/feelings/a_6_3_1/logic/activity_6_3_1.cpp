/*
 * Runs the sun hunt from the name entry to the end. Awake numbers the squares, and once both names
 * are in, the start button calls DelayRun, which sets the board and opens the first turn. From
 * then on each turned square calls Advance with what it hid, which either passes the turn through
 * the plain Advance or calls End. The board's lock, the current animation and the current player
 * are shared by all these steps, so their order matters.
 */
#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/feelings/a_6_3_1/interface/ui_game_start_button.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "foundation/extensions/audio_source_extensions.h"
#include "framework/logic/player_turns.h"

namespace a_6_3_1::Logic {

using Common::Interface::UITextureAnimation;

void Activity_6_3_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(audioLoop);
  visitor(animatedText);
  visitor(player1);
  visitor(player2);
  visitor(startButton);
  visitor(tutorialItemStart);
  visitor(tutorialItemPress);
  visitor(cellsContainer);
  visitor(normalAnimation);
  visitor(coldAnimation);
  visitor(sunnyAnimation);
  visitor(grid);
  visitor(cells);
  visitor(currentAnimation);
  visitor(currentPlayer);
}

// Never below 1, even without a grid, because Awake and GetCellList divide by it.
int Activity_6_3_1::PerLine() const {
  const engine::UIGrid* layout = grid.Get();
  return layout != nullptr && layout->maxPerLine > 0 ? layout->maxPerLine : 1;
}

void Activity_6_3_1::Awake() {
  Activity::Awake();
  cells.clear();
  std::vector<Cell*> found;
  if (engine::Object* container = cellsContainer.Get())
    found = container->GetComponentsInChildren<Cell>(true);
  // Row by row in the order of the squares' names, whatever their order in the scene.
  std::stable_sort(found.begin(), found.end(),
                   [](const Cell* a, const Cell* b) { return a->object().name() < b->object().name(); });
  // With five to a line, the seventh square gets row 1, column 1. GetCell finds squares by these
  // numbers alone, so they must be set before InitGame lays out the clouds.
  const int perLine = PerLine();
  int row = 0;
  int col = 0;
  for (Cell* cell : found) {
    cell->SetActivity(this);
    cell->SetRowIndex(row);
    cell->SetColIndex(col);
    if (++col >= perLine) {
      col = 0;
      ++row;
    }
    cells.emplace_back(cell);
  }
  // An uneven board is only logged and the game goes on; GetCellList rounds the number of rows
  // down, so squares of an unfinished last row are never reached as neighbours.
  if (cells.empty() || cells.size() % static_cast<std::size_t>(perLine) != 0) {
    engine::log::Error("Activity_6_3_1: the board's " + std::to_string(cells.size()) +
                       " squares do not fill whole rows of " + std::to_string(perLine));
  }
  currentAnimation = normalAnimation;
  if (auto* animation = currentAnimation.Get()) animation->Play(true, true);
}

void Activity_6_3_1::Start() {
  Activity::Start();
  StartCoroutine("DisableCells", DisableAfterFrame());
}

engine::Routine Activity_6_3_1::DisableAfterFrame() {
  co_await engine::NextFrame();
  ToggleCells(false);
}

void Activity_6_3_1::OnActivityLoaded() {
  const std::string placeholder = Text("ui_name").value_or("");
  const engine::Handle<Activity_6_3_1> self(this);
  // Both players go through the same wiring: each pair joins a player with the connection that
  // OnInputChanged later cuts.
  for (auto [handle, connection] :
       {std::pair{&player1, &player1Changed_}, std::pair{&player2, &player2Changed_}}) {
    if (Player* player = handle->Get()) {
      player->SetDefaultText(placeholder);
      *connection = player->OnInputChanged.Connect([self](Player& sender) {
        if (auto* activity = self.Get()) activity->OnInputChanged(sender);
      });
    }
  }
  if (auto* loop = audioLoop.Get(); loop != nullptr && loop->clip() != nullptr) loop->Play();
}

// The sender doesn't matter, since either child may finish first and both names are checked each
// time.
void Activity_6_3_1::OnInputChanged(Player& /*sender*/) {
  if (player1.Get() == nullptr || player2.Get() == nullptr) return;
  if (!player1->HasName() || !player2->HasName()) return;
  // Once both have a name the button stays, even if a name is cleared afterwards.
  player1Changed_.Disconnect();
  player2Changed_.Disconnect();
  if (auto* button = startButton.Get()) button->object().SetActive(true);
  if (auto* hint = tutorialItemStart.Get()) hint->Show();
}

void Activity_6_3_1::DelayRun(float time, std::function<void()> callback) {
  StartCoroutine("DelayRun", Run(time, std::move(callback)));
}

// The order counts. InitGame must lay out the board before a square can be turned, and Advance
// locks the board, so ToggleCells(true) comes after it: the first turn opens at once instead of
// after the one-second lock.
engine::Routine Activity_6_3_1::Run(float time, std::function<void()> callback) {
  co_await engine::WaitSeconds(time);
  if (Player* player = player1.Get()) player->DisableInput();
  if (Player* player = player2.Get()) player->DisableInput();
  if (auto* hint = tutorialItemStart.Get()) hint->Hide();
  InitGame();
  Advance();
  ToggleCells(true);
  if (auto* hint = tutorialItemPress.Get()) hint->Show();
  if (callback) callback();
}

// Snow goes everywhere first, then the sun, then the clouds over the snow around it. The sun isn't
// overwritten, because GetCellList leaves out the square it is asked about.
void Activity_6_3_1::InitGame() {
  if (cells.empty()) return;
  for (const auto& handle : cells) {
    if (Cell* cell = handle.Get()) cell->SetType(CellType::Snow);
  }
  Cell* sun = cells[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(cells.size())))].Get();
  if (sun == nullptr) return;
  sun->SetType(CellType::Sun);
  for (int diff = -1; diff <= 1; ++diff) {
    for (Cell* cloud : GetCellList(*sun, diff)) cloud->SetType(CellType::Cloudy);
  }
}

// A sun in the middle of the board gets 3 + 2 + 3 = 8 clouds over the three calls. In the corner
// at row 0, column 0 it gets three: nothing for -1, one for 0 and two for 1.
std::vector<Cell*> Activity_6_3_1::GetCellList(const Cell& cell, int diff) const {
  const int perLine = PerLine();
  const int rows = static_cast<int>(cells.size()) / perLine;
  const int last = perLine - 1;
  const int row = cell.RowIndex() + diff;
  const int c = cell.ColIndex();
  std::vector<Cell*> out;
  // On a board of five rows, a sun in row 4 asks for row 5 here and gets an empty list.
  if (row < 0 || row >= rows) return out;
  auto add = [&](int col) {
    if (Cell* found = GetCell(row, col)) out.push_back(found);
  };
  // In its own row this column is the square itself, so it is skipped.
  if (diff != 0) add(c);
  if (c > 0) add(c - 1);
  if (c < last) add(c + 1);
  return out;
}

Cell* Activity_6_3_1::GetCell(int row, int col) const {
  for (const auto& handle : cells) {
    Cell* cell = handle.Get();
    if (cell != nullptr && cell->RowIndex() == row && cell->ColIndex() == col) return cell;
  }
  return nullptr;
}

// The old reaction is stopped before currentAnimation is replaced, as afterwards there would be no
// handle left here to stop it by.
void Activity_6_3_1::Advance(CellType type) {
  if (auto* playing = currentAnimation.Get()) playing->Stop(true);
  if (type == CellType::Sun) {
    currentAnimation = sunnyAnimation;
    End();
  } else {
    currentAnimation = type == CellType::Cloudy ? normalAnimation : coldAnimation;
    Advance();
  }
  if (auto* animation = currentAnimation.Get()) animation->Play(true, true);
}

void Activity_6_3_1::Advance() {
  Player* one = player1.Get();
  Player* two = player2.Get();
  if (one == nullptr || two == nullptr) return;
  // On the first turn currentPlayer hasn't been set yet, so PassTurn is given no previous player.
  Player& next = Common::Logic::PassTurn(currentPlayer.Get(), *one, *two);
  currentPlayer = &next;
  const engine::Color colour = Common::Logic::TurnColor(next, *one, player1Color, player2Color);
  // The tint goes to turned squares as well, so the whole board shows whose turn it is.
  for (const auto& handle : cells) {
    if (Cell* cell = handle.Get()) cell->Animate(colour);
  }
  ToggleCells(false);
  // One lock at a time: an earlier turn's unlock must not open the board early.
  StopCoroutine("Unlock");
  StartCoroutine("Unlock", Unlock());
}

engine::Routine Activity_6_3_1::Unlock() {
  co_await engine::WaitSeconds(kLockTime);
  // The flag keeps the board shut once the sun is found, whatever becomes of the coroutine.
  if (!ended) ToggleCells(true);
}

// Switching off reaches every square, switching on only those not yet turned.
void Activity_6_3_1::ToggleCells(bool enabled) {
  for (const auto& handle : cells) {
    Cell* cell = handle.Get();
    if (cell == nullptr || (enabled && cell->Turned())) continue;
    cell->SetIsEnabled(enabled);
  }
}

void Activity_6_3_1::End() {
  ended = true;
  StopCoroutine("Unlock");
  for (const auto& handle : cells) {
    if (Cell* cell = handle.Get()) cell->Animate(engine::Color::White());
  }
  const engine::Handle<Activity_6_3_1> self(this);
  // The pop-up either waits for the music to fade or, without a music source, comes at once. It
  // runs later in the first case, so it looks the activity up again through a handle.
  auto pop = [self] {
    Activity_6_3_1* activity = self.Get();
    if (activity == nullptr) return;
    if (auto* loop = activity->audioLoop.Get()) loop->Stop();
    if (auto* text = activity->animatedText.Get()) text->Show(kPopupAnimTime);
  };
  if (auto* loop = audioLoop.Get()) {
    AudioSourceExtensions::FadeOut(*loop, kMusicFadeTime, 0, true, pop);
  } else {
    pop();
  }
  if (Player* player = currentPlayer.Get()) player->Unselect();
  ToggleCells(false);
  MarkAsCompleted();
  Return();
}

void Activity_6_3_1::HidePressTutorialItem() {
  // Every turned square calls this, but only the first call hides the hint.
  if (pressTutorialHide) return;
  pressTutorialHide = true;
  if (auto* hint = tutorialItemPress.Get()) hint->Hide();
}

}  // namespace a_6_3_1::Logic

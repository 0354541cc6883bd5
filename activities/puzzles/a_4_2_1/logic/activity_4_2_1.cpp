/*
 * Runs the game from loaded data to a filled level. Once the level data has arrived, Navigate
 * shows a level, resets the palette and has ColourPalette hand out that level's colours. From then
 * on the creators report through Pressed and Dropped, and Dropped completes the activity when the
 * count of filled places reaches that of the level. The sheep walk on their own loop, which
 * touches none of this state.
 */
#include "activities/puzzles/a_4_2_1/logic/activity_4_2_1.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace a_4_2_1::Logic {

// The count taken here is the one Dropped has to reach; a level without dropData gets 0.
void Activity_4_2_1::LevelData::Collect() {
  collected = true;
  drops.clear();
  if (const engine::Object* places = dropData.Get()) {
    for (auto* place : places->GetComponentsInChildren<DropArea>(true)) drops.emplace_back(place);
  }
  dropCount = static_cast<int>(drops.size());
}

void Activity_4_2_1::LevelData::Toggle(bool visible) {
  if (engine::Object* model = modelData.Get()) model->SetActive(visible);
  if (engine::Object* places = dropData.Get()) places->SetActive(visible);
}

// A level that was never shown has no collected places yet, so nothing happens for it.
void Activity_4_2_1::LevelData::ClearSilently() {
  for (const auto& handle : drops) {
    if (DropArea* place = handle.Get()) place->ClearSilently();
  }
}

// The places are searched for only once, so a place added to the scene object afterwards would be
// neither emptied nor counted.
void Activity_4_2_1::LevelData::Show() {
  if (!collected) Collect();
  for (const auto& handle : drops) {
    if (DropArea* place = handle.Get()) place->Clear();
  }
  Toggle(true);
}

void Activity_4_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  for (LevelData& entry : levels) {
    visitor(entry.modelData);
    visitor(entry.dropData);
  }
  visitor(buttons);
  visitor(sheep_01);
  visitor(sheep_02);
  visitor(startPoint);
  visitor(endPoint);
  visitor(draggablesContainer);
  visitor(tutorialItemPress);
  visitor(tutorialItemDrop);
  visitor(animatedText);
  visitor(dragPanel);
  visitor(creators);
}

// The panel starts transparent and the arrows locked, because there is no level to show until
// OnLevelsLoaded runs.
void Activity_4_2_1::Awake() {
  Activity::Awake();
  creators.clear();
  if (const engine::Object* palette = draggablesContainer.Get()) {
    for (auto* creator : palette->GetComponentsInChildren<CreatorPiece>(true)) creators.emplace_back(creator);
  }
  if (engine::UIPanel* panel = dragPanel.Get()) panel->SetAlpha(0);
  SetButtonsEnabled(false);
}

void Activity_4_2_1::Start() {
  Activity::Start();
  for (const auto& handle : {sheep_01, sheep_02}) {
    if (auto* sheep = handle.Get()) sheep->Play(true, true);
  }
  if (auto* walker = sheep_02.Get()) {
    if (const engine::Object* from = startPoint.Get()) {
      // Only x comes from the start point; the sheep keeps its own height and depth.
      engine::Vec3 at = walker->transform().position();
      at.x = from->transform().position().x;
      walker->transform().SetPosition(at);
    }
  }
  Move();
}

// Walks one leg and starts the next from its completion, so the sheep goes back and forth for as
// long as the activity lives. Without a sheep or the leg's end point the loop stops.
void Activity_4_2_1::Move() {
  Common::Interface::UITextureAnimation* walker = sheep_02.Get();
  const engine::Object* to = (sheepForward ? endPoint : startPoint).Get();
  if (walker == nullptr || to == nullptr) return;
  engine::Transform& body = walker->transform();
  engine::Vec3 scale = body.localScale();
  // Taking the absolute value first makes the sign depend on the direction alone: a scale of 0.5
  // becomes -0.5 going forward and 0.5 coming back.
  scale.x = sheepForward ? -std::abs(scale.x) : std::abs(scale.x);
  body.SetLocalScale(scale);
  // Flipped before the tween starts, so the Move called on completion already heads the other way.
  sheepForward = !sheepForward;
  const engine::Handle<Activity_4_2_1> self(this);
  // The lower bound keeps the speed above zero, as a leg at speed 0 would never end.
  engine::Tween::To(body, engine::Prop::PositionX, to->transform().position().x,
                    std::max(sheepMoveSpeed, 0.001f))
      .SpeedBased()
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (auto* activity = self.Get()) activity->Move();
      });
}

void Activity_4_2_1::SetButtonsEnabled(bool enabled) {
  for (const auto& handle : buttons) {
    if (ButtonNav* button = handle.Get()) button->SetIsEnabled(enabled);
  }
}

// The smaller of the two counts keeps an index below it valid in both lists: 5 levels read and 4
// in the scene give 4. Before the data is loaded it is 0.
int Activity_4_2_1::LevelCount() const {
  const int read = levelsData ? static_cast<int>(levelsData->Levels.size()) : 0;
  return std::min(read, static_cast<int>(levels.size()));
}

void Activity_4_2_1::OnActivityLoaded() {
  // The callback holds a handle instead of this, so data arriving after the activity is gone is
  // ignored.
  const engine::Handle<Activity_4_2_1> self(this);
  LoadCustomData<DataModel::LevelsData>(std::string(DataModel::LevelsData::kXmlRoot),
                                        [self](DataModel::LevelsData read) {
                                          if (auto* activity = self.Get())
                                            activity->OnLevelsLoaded(std::move(read));
                                        });
}

void Activity_4_2_1::OnLevelsLoaded(DataModel::LevelsData read) {
  levelsData = std::move(read);
  if (static_cast<int>(levelsData->Levels.size()) != static_cast<int>(levels.size())) {
    engine::log::Warning("Activity_4_2_1: config.xml gives " + std::to_string(levelsData->Levels.size()) +
                         " levels and the scene " + std::to_string(levels.size()) + "; only " +
                         std::to_string(LevelCount()) + " are played");
  }
  // Every scene level is hidden, also those beyond LevelCount, which Navigate never reaches.
  for (LevelData& entry : levels) entry.Hide();
  if (LevelCount() == 0) {
    Return();
    return;
  }
  SetButtonsEnabled(true);
  // With no current level Navigate has nothing to leave, and the increment of 0 shows the first
  // level.
  currentLevel = nullptr;
  currentLevelIndex = 0;
  Navigate(0);
  if (engine::UIPanel* panel = dragPanel.Get())
    UIExtensions::Animate(*panel, kPanelFadeTime, engine::Prop::Alpha, 1.f);
}

void Activity_4_2_1::Navigate(int increment) {
  const int count = LevelCount();
  if (count == 0 || !levelsData) return;
  if (currentLevel != nullptr) {
    // The shapes on the places go back first, silently: a buzz is for a wrong drop only.
    currentLevel->ClearSilently();
    currentLevel->Toggle(false);
  }
  // Wrapping goes to the nearest end, which suits steps of one: with 4 levels, 3 plus 1 gives 0,
  // and 0 minus 1 gives 3.
  currentLevelIndex += increment;
  if (currentLevelIndex < 0) currentLevelIndex = count - 1;
  if (currentLevelIndex >= count) currentLevelIndex = 0;
  // Points into the levels vector, so that vector must not grow or shrink while a level is shown.
  currentLevel = &levels[static_cast<std::size_t>(currentLevelIndex)];
  currentLevel->Show();
  droppedIndex = 0;
  // Read after Show, since the first Show of a level is what counts its places; earlier it would
  // still be 0.
  dropCount = currentLevel->DropCount();
  for (const auto& handle : creators) {
    if (CreatorPiece* creator = handle.Get()) {
      // The reset must come before ColourPalette, which only gives colours to creators not yet
      // initialized. Enabling them undoes the lock set by a completed level.
      creator->DoReset();
      creator->SetIsEnabled(true);
    }
  }
  ColourPalette(levelsData->Levels[static_cast<std::size_t>(currentLevelIndex)]);
}

// Each entry takes the first creator of its shape that has no colour for this level yet. With two
// creators of shape 1, entries of colours 2 and 5 colour the first and the second, and a third
// entry is logged. A bad entry is skipped and the rest still apply.
void Activity_4_2_1::ColourPalette(const DataModel::LevelsData::LevelData& offered) {
  const std::string where =
      "Activity_4_2_1: level " + std::to_string(currentLevelIndex + 1) + " of config.xml";
  for (const auto& entry : offered.availablePieces) {
    const auto pieceId = Piece::ToPieceId(entry.type);
    const auto colour = Piece::ToPieceColor(entry.color);
    if (!pieceId) {
      engine::log::Error(where + " names the shape " + std::to_string(entry.type) + ", which there is not");
      continue;
    }
    if (!colour || !Piece::GetColor(*colour)) {
      // White (0) has no colour of the table: the creator keeps the colour it has.
      engine::log::Error(where + " gives the shape " + std::to_string(entry.type) + " the colour " +
                         std::to_string(entry.color) + ", which is none of 1 to 6");
      continue;
    }
    auto found =
        std::find_if(creators.begin(), creators.end(), [&](const engine::Handle<CreatorPiece>& handle) {
          const CreatorPiece* creator = handle.Get();
          return creator != nullptr && creator->Id() == *pieceId && !creator->Initialized();
        });
    if (found == creators.end()) {
      engine::log::Error(where + " asks for one shape " + std::to_string(entry.type) +
                         " more than the palette has");
      continue;
    }
    found->Get()->Init(*colour);
  }
}

// The flag is not cleared on a level change, so the hints move on from pressing to dropping at the
// first press only.
void Activity_4_2_1::Pressed() {
  if (tutorialShown) return;
  tutorialShown = true;
  if (auto* hint = tutorialItemPress.Get()) hint->Hide();
  if (auto* hint = tutorialItemDrop.Get()) hint->Show();
}

void Activity_4_2_1::Dropped() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  if (auto* hint = tutorialItemDrop.Get()) hint->Hide();
  ++droppedIndex;
  // Equality is met once per level: with 3 places, the third drop completes it. Navigate sets the
  // count back to 0.
  if (droppedIndex != dropCount) return;
  if (auto* text = animatedText.Get()) text->Show(1);
  MarkAsCompleted();
  for (const auto& handle : creators) {
    if (CreatorPiece* creator = handle.Get()) creator->SetIsEnabled(false);
  }
}

// The increment is added to the level index, so -1 goes back and 1 goes forward.
void ButtonNav::OnClick() {
  UIButton::OnClick();
  if (Activity_4_2_1* game = activity.Get()) game->Navigate(increment);
}

}  // namespace a_4_2_1::Logic

#pragma once
// Activity 4.2.1, shape outlines: per level a model construction and its outlined places; the child
// drags shapes of the level's colours from the palette onto the places of the same form and colour.
// A filled level completes the activity and locks the palette; the arrows change level at any time,
// wrapping, and unlock it.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "activities/puzzles/a_4_2_1/datamodel/levels_data.h"
#include "activities/puzzles/a_4_2_1/logic/creator_piece.h"
#include "activities/puzzles/a_4_2_1/logic/drop_area.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_4_2_1::Logic {

class ButtonNav;

class Activity_4_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.Activity_4_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kPanelFadeTime = 0.5f;

  // One level of the scene: its model and its places.
  class LevelData {
   public:
    engine::Handle<engine::Object> modelData;
    engine::Handle<engine::Object> dropData;

    int DropCount() const { return dropCount; }
    const std::vector<engine::Handle<DropArea>>& Drops() const { return drops; }
    // On the first show its places are found; every place is emptied, then model and places shown.
    void Show();
    void Hide() { Toggle(false); }
    void Toggle(bool visible);
    // Every place empty at once, without a sound.
    void ClearSilently();

   private:
    void Collect();
    std::vector<engine::Handle<DropArea>> drops;
    int dropCount = 0;
    bool collected = false;
  };

  // Scene values.
  std::vector<LevelData> levels;
  std::vector<engine::Handle<ButtonNav>> buttons;
  engine::Handle<Common::Interface::UITextureAnimation> sheep_01;
  engine::Handle<Common::Interface::UITextureAnimation> sheep_02;
  float sheepMoveSpeed = 1;
  engine::Handle<engine::Object> startPoint;
  engine::Handle<engine::Object> endPoint;
  engine::Handle<engine::Object> draggablesContainer;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPress;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemDrop;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<engine::UIPanel> dragPanel;

  int CurrentLevelIndex() const { return currentLevelIndex; }
  int DroppedIndex() const { return droppedIndex; }
  int LevelCount() const;
  const std::vector<engine::Handle<CreatorPiece>>& Creators() const { return creators; }

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  // Leaves the shown level (its places emptied without a sound) and shows the one `increment` away,
  // wrapping over the levels both the scene and the data have.
  void Navigate(int increment);
  void Move();
  void Pressed();
  void Dropped();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnLevelsLoaded(DataModel::LevelsData read);
  void SetButtonsEnabled(bool enabled);
  void ColourPalette(const DataModel::LevelsData::LevelData& offered);

  std::vector<engine::Handle<CreatorPiece>> creators;
  bool sheepForward = true;
  std::optional<DataModel::LevelsData> levelsData;
  int currentLevelIndex = 0;
  LevelData* currentLevel = nullptr;
  int droppedIndex = 0;
  int dropCount = 0;
  bool tutorialShown = false;
};

// An arrow that changes the level by its increment.
class ButtonNav : public engine::Cloneable<ButtonNav, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.ButtonNav";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Activity_4_2_1> activity;
  int increment = 1;  // -1 to 1

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIButton::VisitReferences(visitor);
    visitor(activity);
  }
};

}  // namespace a_4_2_1::Logic

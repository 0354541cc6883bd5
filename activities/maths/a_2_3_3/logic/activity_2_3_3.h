#pragma once
// Activity 2.3.3, a path through the animal cycle: a grid of hens, pigs, cows and sheep. From the
// start cell the child taps side neighbours of the path's last cell; a cell is right when its animal
// follows the last one in the cycle hen, pig, cow, sheep, and no wrong cell lies in the path. Only the
// last cell is taken back. A right step onto the end cell completes the activity, which returns.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/maths/a_2_3_3/datamodel/levels_data.h"
#include "activities/maths/a_2_3_3/logic/cycle_path.h"
#include "activities/maths/a_2_3_3/logic/item.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_2_3_3::Logic {

// Reads its grid from config.xml's "levels" (only the first level is played); the closing text is
// its "ui_animatedText".
class Activity_2_3_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_3.Logic.Activity_2_3_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "levels";
  static constexpr std::string_view kTextKey = "ui_animatedText";
  static constexpr float kTextTime = 1;

  // Scene values.
  engine::Handle<engine::AudioSource> wrongAudio;
  engine::Handle<engine::AudioSource> endAudio;  // none when the closing text plays it
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::vector<engine::Handle<ItemHeader>> headerItems;  // by animal number
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<ItemsPool> pool;

  int RowCount() const { return rowCount; }
  int ColCount() const { return colCount; }
  const CyclePath& Path() const { return path; }
  Item* Last() const;
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }

  // From a cell: its tap judged by the rules; what the cell shows, then what the path's owner does.
  CyclePath::Step Tap(Item& cell);
  void AfterAdd(Item& cell, const CyclePath::Step& step);
  void AfterRemove(const CyclePath::Step& step);
  // A cell's hint as it gets its data: the first cell's becomes the opening hint.
  void OnCellHint(Item& cell, bool first);

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void OnDisable() override;

 private:
  void OnData(DataModel::LevelsData data);
  void LoadNextLevel();
  void InitLevel();
  void ShowHeaders();
  Item* Find(CellAt at) const;
  void RemoveAllTriggers();

  DataModel::LevelsData levelsData;
  int currentLevelIndex = 0;
  int rowCount = 0;
  int colCount = 0;
  CyclePath path;
  std::vector<engine::Handle<Item>> items;  // the path's cells, in order
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  bool openingHintDone = false;
};

}  // namespace a_2_3_3::Logic

#pragma once
// A cell of the animal grid, its header twin and the pool the grid's cells come from. A cell shows one
// of four animals with a border that tells its state, and a connector on each side toward the cell
// before it in the path.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "activities/maths/a_2_3_3/datamodel/levels_data.h"
#include "activities/maths/a_2_3_3/logic/cycle_path.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/pools/i_pooleable_item.h"
#include "foundation/pools/pooleable_data_behaviour.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_3_3::Logic {

class Activity_2_3_3;

struct ItemData {
  bool first = false;
  int row = 0;
  int col = 0;
  int type = 0;
  DataModel::ColData::Stage stage = DataModel::ColData::Stage::None;
};

inline constexpr engine::Color kColorOk{0.f, 160.f / 255.f, 75.f / 255.f, 1.f};
inline constexpr engine::Color kColorWrong{1.f, 0.f, 0.f, 1.f};
inline constexpr float kStateTime = 0.5f;

// An animal's picture object and the border that frames it.
struct AnimalData {
  int typeIndex = 0;
  engine::Handle<engine::Object> picture;
  engine::Handle<engine::UISprite> border;

  void Select(engine::Color color) const;
  void Animate(float alpha) const;
  void Reset() const;
};

// A connector on one side of a cell.
struct LineData {
  Side side = Side::Top;
  engine::Handle<engine::Object> root;
  engine::Handle<engine::UISprite> line;

  void Show() const;
  void Hide() const;
  void Select(engine::Color color) const;
  void Unselect() const;
  void Reset() const;
};

class Item : public engine::Cloneable<Item, engine::Behaviour>, public IPooleableItem<ItemData> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_3.Logic.Item";
  std::string_view TypeName() const override { return kTypeName; }

  enum class State { Ok = 0, Wrong = 1 };

  // Values of the cell template.
  engine::Handle<engine::AudioSource> selectAudio;
  engine::Handle<engine::AudioSource> unselectAudio;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  std::array<AnimalData, kAnimals> animals;
  std::array<LineData, 4> lines;

  engine::Handle<Activity_2_3_3> activity;

  const ItemData& Data() const { return currentData; }
  CellAt At() const { return {currentData.row, currentData.col}; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  const LineData* GetLine(Side side) const;

  void SetData(const ItemData& data) override;
  void OnClick();
  void Select(State state);
  void Unselect();
  void ShowHint(bool shown);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  ItemData currentData;
  const AnimalData* CurrentAnimal() const;
  // The side of the cell before it whose connector joins the two, while the cell is in the path.
  std::optional<Side> targetSide;
};

// A header button above the grid: its animal's border marks the animals passed in this cycle.
class ItemHeader : public engine::Cloneable<ItemHeader, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_3.Logic.ItemHeader";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float blinkScale = 1.2f;

  AnimalData animal;

  bool IsEnabled() const override { return true; }
  void SetIsEnabled(bool /*enabled*/) override {}
  void Select() const { animal.Select(kColorOk); }
  void Unselect() const { animal.Animate(0); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

class ItemsPool : public engine::Cloneable<ItemsPool, PooleableDataBehaviour<Item, ItemData>> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_3.Logic.ItemsPool";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Activity_2_3_3> activity;

  Item* Get() override;
  void Load(const std::vector<ItemData>& list) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_2_3_3::Logic

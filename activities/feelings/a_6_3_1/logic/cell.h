#pragma once
// A square of the weather board: a button that, released, flips over and shows the snow, the cloud or
// the sun hidden under it, and then takes no more taps.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_button.h"

namespace a_6_3_1::Logic {

class Activity_6_3_1;

enum class CellType { Snow = 0, Cloudy = 1, Sun = 2 };

class Cell : public engine::Cloneable<Cell, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_6_3_1.Logic.Cell";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFlipTime = 0.5f;
  static constexpr float kFlatScale = 0.001f;
  static constexpr float kTintTime = 0.5f;

  // Scene values.
  engine::Handle<engine::Object> snow;
  engine::Handle<engine::Object> cloudy;
  engine::Handle<engine::Object> sun;
  engine::Handle<engine::UISprite> background;

  float minAlpha() const override { return 0.9f; }

  Activity_6_3_1* Activity() const { return activity.Get(); }
  void SetActivity(Activity_6_3_1* owner) { activity = owner; }
  int RowIndex() const { return rowIndex; }
  void SetRowIndex(int row) { rowIndex = row; }
  int ColIndex() const { return colIndex; }
  void SetColIndex(int col) { colIndex = col; }
  CellType Type() const { return type; }
  void SetType(CellType value) { type = value; }
  // Turned over: it stays off for the rest of the game.
  bool Turned() const { return turned; }

  // The flip: flat over 0.5 s, the picture of its type shown, and back over 0.5 s.
  void Animate();
  // The background to white and on to `colour`, 0.5 s each.
  void Animate(engine::Color colour);

  // On the release: the board hint goes, the square flips, takes no more taps, and the game goes on
  // with what it hid.
  void OnPress(bool pressed) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  engine::Handle<Activity_6_3_1> activity;
  int rowIndex = 0;
  int colIndex = 0;
  CellType type = CellType::Snow;
  bool turned = false;
  engine::Sequence flip;
  engine::Sequence tint;
};

}  // namespace a_6_3_1::Logic

#pragma once
// One row of the rows activity: the five animals in a grid, one of them away and the slot in its
// place.

#include <string_view>
#include <vector>

#include "activities/maths/a_2_1_2/interface/drag_character.h"
#include "activities/maths/a_2_1_2/interface/drop_character.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_sprite.h"

namespace a_2_1_2::Interface {

class Row : public engine::Cloneable<Row, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Interface.Row";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UIGrid> grid;
  std::vector<engine::Handle<DragCharacter>> dragCharacters;  // identifiers set in the scene
  engine::Handle<DropCharacter> dropCharacter;

  engine::UIGrid* Grid() const { return grid.Get(); }
  const std::vector<engine::Handle<DragCharacter>>& DragCharacters() const { return dragCharacters; }
  DropCharacter* GetDropCharacter() const { return dropCharacter.Get(); }

  // Every picture and the slot faded in, the background on; Hide fades the pictures and takes the
  // background away (the slot stays).
  void Show();
  void Hide();
  // The pictures of the slot's identifier away, the slot in the place of the first of them.
  void CompleteRow();
  // The first picture that is away comes back; the grid lays the row out again.
  void RestoreFirstMissing();
  void Reposition();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
};

}  // namespace a_2_1_2::Interface

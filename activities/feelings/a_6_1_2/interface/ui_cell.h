#pragma once
// What a picture source and a dragged picture show: one variant per picture id, each a scene object
// that is shown or hidden, with the frame animations it plays once the board is full.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_texture_animation.h"

namespace a_6_1_2::Interface {

class UICell : public engine::Cloneable<UICell, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Interface.UICell";
  std::string_view TypeName() const override { return kTypeName; }

  struct CellData {
    int id = 0;
    engine::Handle<engine::Object> root;
    // Frame animations that run once enabled; may be none.
    std::vector<engine::Handle<Common::Interface::UITextureAnimation>> spriteAnimations;

    int Id() const { return id; }
    void Show() { Toggle(true); }
    void Hide() { Toggle(false); }
    void Toggle(bool visible);
    // Starts every frame animation.
    void Play();
  };

  // Scene values.
  int id = 0;
  std::vector<CellData> cells;

  int Id() const { return id; }
  // The first variant of that id, or none.
  CellData* GetCell(int cellId);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_6_1_2::Interface

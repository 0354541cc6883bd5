#pragma once
// A peg of a hand. On the model hand it draws the pattern's band anchored on it; on the child's hand it
// takes a dragged band, previews one while a finger holds it above, and sends its band back home when
// cleared. A double band lies on two pegs: its anchor, which counts it, and the anchor's neighbour.

#include <string_view>

#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_draggable.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_droppable.h"

namespace a_4_1_3::Logic {

class RubberRow;

class RubberDrop : public engine::Cloneable<RubberDrop, Common::Interface::UIDroppable<RubberDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.RubberDrop";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kPreviewAlpha = 0.5f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kMinReturnDelay = 0.01f;
  static constexpr float kMaxReturnDelay = 0.05f;

  // Scene values.
  int columnIndex = 0;
  engine::Handle<engine::Object> offsetLeft;   // a double band's centre reaching to the left neighbour
  engine::Handle<engine::Object> offsetRight;  // and to the right one
  engine::Handle<engine::UISprite> one;
  engine::Handle<engine::UISprite> twoLeft;
  engine::Handle<engine::UISprite> twoRight;

  int ColumnIndex() const { return columnIndex; }
  RubberRow* Row();
  bool Dropped() const { return dropped; }
  void SetDropped(bool value) { dropped = value; }
  Rubber::RubberSize Size() const { return size; }
  Rubber::RubberColor Color() const { return color; }
  engine::UISprite* CurrentSprite() const { return currentSprite.Get(); }
  // The previous peg for the last of a row, else the next; none in a row of one.
  RubberDrop* Neighbour();
  bool IsNeighbourEmpty();
  bool IsLast();

  // The pattern's band anchored here, drawn.
  void Init(Rubber::RubberSize bandSize, Rubber::RubberColor bandColor);
  // This pattern peg against the child's peg: the same band on the same column.
  bool Check(RubberDrop& drop);
  void Show(Rubber::RubberSize bandSize);
  void Hide();
  // Moves the band onto this peg: a double band between it and its neighbour.
  void Center(RubberDraggable& draggable);
  // Empty: its band flies home first, or (fast) is put home at once.
  void Clear(bool fast);
  void Clear() override { Clear(false); }
  // Forgets its band without sending it anywhere.
  void Release() { SetTarget(nullptr); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnItemDrop() override {}
  void OnItemClear() override {}

 private:
  engine::UISprite* SpriteFor(Rubber::RubberSize bandSize);
  void HideSprites();

  engine::Handle<RubberRow> row;
  engine::Handle<engine::UISprite> currentSprite;
  bool dropped = false;
  Rubber::RubberSize size = Rubber::RubberSize::OneOne;
  Rubber::RubberColor color = Rubber::RubberColor::White;
};

}  // namespace a_4_1_3::Logic

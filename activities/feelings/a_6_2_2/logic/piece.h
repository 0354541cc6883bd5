#pragma once
// The building blocks and the gaps of the path. A block (DragPiece) is dragged by the finger and,
// released over a free gap (DropArea) of its own id and size, settles there for good; anywhere else
// it stays where it was let go, or slides home when let go off the screen.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_2_2::Logic {

class Level;

class Piece : public engine::Behaviour {
 public:
  enum class PieceId {
    Box_01 = 0,
    Box_02 = 1,
    Box_03 = 2,
    Bridge_01 = 3,
    Bridge_02 = 4,
    Stairs_01 = 5,
    Stairs_02 = 6,
    Stairs_03 = 7,
    Extra_01 = 8,
    Box_04 = 9,
    Stairs_04 = 10
  };
  enum class PieceDimensions { OneXOne = 0, OneXTwo = 1, ThreeXOne = 2, OneXThree = 3 };
  enum class PieceColor { White = 0, Light = 1, Normal = 2, Dark = 3 };

  static constexpr float centerAnimTime = 0.5f;

  // Scene values.
  PieceId id = PieceId::Box_01;
  PieceDimensions dimensions = PieceDimensions::OneXOne;
  PieceColor color = PieceColor::Normal;

  PieceId Id() const { return id; }
  PieceDimensions Dimensions() const { return dimensions; }
  PieceColor Color() const { return color; }
  // Tweens the world position there over centerAnimTime.
  void Center(engine::Vec3 worldPosition);

 protected:
  Piece() = default;
  Piece(const Piece&) = default;
};

// A gap of the path, with its 2D collider (on only while a block is released).
class DropArea : public engine::Cloneable<DropArea, Piece> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.DropArea";
  std::string_view TypeName() const override { return kTypeName; }

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled);
  bool Occupied() const { return occupied; }
  void SetOccupied(bool value) { occupied = value; }

 private:
  bool isEnabled = true;
  bool occupied = false;
};

// A block, with its 2D collider and a UI panel whose depth is its sorting order.
class DragPiece : public engine::Cloneable<DragPiece, Piece> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.DragPiece";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int dragOrderInLayer = 100;

  // Scene values.
  bool isEnabled = true;
  engine::Handle<Common::Interface::UITutorialItem> dropTutorialItem;

  // Raised for every block: placed in an area, and let go elsewhere.
  static engine::Event<DragPiece&, DropArea&> OnItemDrop;
  static engine::Event<DragPiece&> OnItemDropMissed;
  // Once a block with the hint has been placed, the hint is not shown again in this visit.
  static bool tutorialCompleted;

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled);
  bool Completed() const { return completed; }
  engine::Vec3 DefaultPosition() const { return defaultPosition; }
  // Enabled or not, not placed, back home.
  void DoReset(bool enabled);
  void Missed();
  // Whether the last touch lies outside the screen.
  bool IsOffScreen() const;

  void OnPress(bool pressed);
  void OnDrag(engine::Vec2 delta);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetOrder(int order);
  void Release();

  engine::Handle<Level> level;
  engine::Handle<engine::UIPanel> panel;
  engine::Vec3 defaultPosition;
  int defaultOrderInLayer = 0;
  bool completed = false;
};

}  // namespace a_6_2_2::Logic

#pragma once
// A shape of the shape-outline game, on every palette creator, dragged shape and place: its form (a
// white sprite of the activity's atlas) and its colour, which tints that sprite.

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_4_2_1::Logic {

class Piece : public engine::Cloneable<Piece, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.Piece";
  std::string_view TypeName() const override { return kTypeName; }

  // There is no shape 4.
  enum class PieceId {
    Box_01 = 0,
    Box_02 = 1,
    Box_03 = 2,
    Bridge_01 = 3,
    Pyramid_01 = 5,
    Triangle_01 = 6,
    Triangle_02 = 7
  };
  // White keeps the sprite's own colour.
  enum class PieceColor { White = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Orange = 5, Purple = 6 };

  static constexpr float centerAnimTime = 0.5f;
  // Index: colour value minus 1.
  static const std::array<engine::Color, 6> colors;

  // Scene values.
  PieceId id = PieceId::Box_01;
  PieceColor color = PieceColor::White;
  engine::Handle<engine::UISprite> sprite;

  PieceId Id() const { return id; }
  PieceColor Color() const { return color; }
  engine::UISprite* Sprite() const { return sprite.Get(); }

  // The sprite name of a shape; empty for a value that names none.
  static std::string_view GetSpritename(PieceId pieceId);
  // The colour of 1 to 6; none for White or a value outside the table.
  static std::optional<engine::Color> GetColor(PieceColor pieceColor);
  // A shape id or a colour read from data; none when the value names none.
  static std::optional<PieceId> ToPieceId(int value);
  static std::optional<PieceColor> ToPieceColor(int value);

  // Tints the sprite, unless White, and shows the shape.
  void Init();
  void Init(PieceColor pieceColor);
  void Init(PieceId pieceId, PieceColor pieceColor);
  // The sprite shows the shape at its own pixel size, with a collider fitted to it.
  void Refresh(PieceId pieceId);
  bool Compare(const Piece& other) const { return id == other.id && color == other.color; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sprite); }

 protected:
  void Awake() override;

 private:
  void ApplyColor();
};

}  // namespace a_4_2_1::Logic

/*
 * Holds the form and colour of a shape and applies them to its sprite. Numbers from the level data
 * are checked by ToPieceId and ToPieceColor before they become enum values, and the Init overloads
 * and Refresh then change the picture.
 */
#include "activities/puzzles/a_4_2_1/logic/piece.h"

#include "engine/ui/ui_widget_collider.h"

namespace a_4_2_1::Logic {

namespace {

engine::Color Bytes(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

}  // namespace

// Ordered by colour number, starting at 1: colour 1 is the entry at index 0 and colour 6 the one
// at index 5.
const std::array<engine::Color, 6> Piece::colors = {Bytes(207, 33, 40),  Bytes(151, 200, 61),
                                                    Bytes(0, 164, 166),  Bytes(251, 183, 47),
                                                    Bytes(243, 128, 48), Bytes(136, 40, 139)};

std::string_view Piece::GetSpritename(PieceId pieceId) {
  switch (pieceId) {
    case PieceId::Box_01:
      return "form_05";
    case PieceId::Box_02:
      return "form_03";
    case PieceId::Box_03:
      return "form_04";
    case PieceId::Bridge_01:
      return "form_02";
    case PieceId::Pyramid_01:
      return "form_01";
    case PieceId::Triangle_01:
      return "form_06";
    case PieceId::Triangle_02:
      return "form_07";
  }
  // Reached by numbers outside the enum; ToPieceId relies on this empty name to reject them.
  return {};
}

std::optional<engine::Color> Piece::GetColor(PieceColor pieceColor) {
  const int index = static_cast<int>(pieceColor) - 1;
  if (index < 0 || index >= static_cast<int>(colors.size())) return std::nullopt;
  return colors[static_cast<std::size_t>(index)];
}

std::optional<Piece::PieceId> Piece::ToPieceId(int value) {
  const auto pieceId = static_cast<PieceId>(value);
  if (GetSpritename(pieceId).empty()) return std::nullopt;
  return pieceId;
}

// Accepts 0 to 6, so White passes here although GetColor has no colour for it.
std::optional<Piece::PieceColor> Piece::ToPieceColor(int value) {
  if (value < 0 || value > static_cast<int>(colors.size())) return std::nullopt;
  return static_cast<PieceColor>(value);
}

void Piece::Awake() { Init(); }

void Piece::ApplyColor() {
  engine::UISprite* picture = sprite.Get();
  if (picture == nullptr) return;
  // The sprite's own alpha is kept, so tinting doesn't undo its transparency.
  if (const auto tint = GetColor(color)) picture->SetColor({tint->r, tint->g, tint->b, picture->alpha()});
}

void Piece::Init() {
  // White leaves the sprite as the scene set it, picture included.
  if (color == PieceColor::White) return;
  ApplyColor();
  Refresh(id);
}

void Piece::Init(PieceColor pieceColor) {
  color = pieceColor;
  ApplyColor();
}

void Piece::Init(PieceId pieceId, PieceColor pieceColor) {
  id = pieceId;
  Init(pieceColor);
}

void Piece::Refresh(PieceId pieceId) {
  engine::UISprite* picture = sprite.Get();
  if (picture == nullptr) return;
  // The order matters: the size follows from the new picture, and the collider is fitted to that
  // size.
  picture->SetSpriteName(GetSpritename(pieceId));
  picture->MakePixelPerfect();
  engine::FitBoxCollider(*picture);
}

}  // namespace a_4_2_1::Logic

#pragma once
// The look of a rubber band, in the palette or dragged: white in its sprite, tinted by the colour
// table, single (one peg wide) or double (two pegs).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_4_1_3::Logic {

class Rubber : public engine::Cloneable<Rubber, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.Rubber";
  std::string_view TypeName() const override { return kTypeName; }

  enum class RubberSize { OneOne = 0, OneTwo = 1 };
  enum class RubberColor { White = 0, Yellow = 1, Red = 2, Blue = 3, Green = 4, Purple = 5, Orange = 6 };
  static constexpr int kColorCount = 7;
  static constexpr float centerAnimTime = 0.5f;
  // The band sprite's width for each size, in pixels.
  static constexpr std::array<int, 2> Sizes = {95, 190};
  // The white band of each size in the activity's atlas.
  static constexpr std::array<std::string_view, 2> kSprites = {"Band_1", "Band_2"};

  // Scene values.
  RubberSize size = RubberSize::OneOne;
  RubberColor color = RubberColor::White;
  engine::Handle<engine::Collider2D> rubberCollider;
  engine::Handle<engine::UISprite> sprite;

  RubberSize Size() const { return size; }
  void SetSize(RubberSize value) { size = value; }
  RubberColor Color() const { return color; }
  void SetColor(RubberColor value) { color = value; }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  bool Initialized() const { return initialized; }

  // Sizes and colours the data names by number: none for a number outside the tables.
  static std::optional<RubberSize> SizeOf(int value);
  static std::optional<RubberColor> ColorOf(int value);

  // The sprite's picture, width and tint; the two values are not stored.
  void Init(RubberSize bandSize, RubberColor bandColor);
  // Stores the colour and tints the sprite.
  void Init(RubberColor bandColor);
  void DoReset() { initialized = false; }

  static engine::Color GetColor(RubberColor bandColor);
  // The first colour from `startIndex` up that is not excluded; none when every one is.
  static std::optional<RubberColor> GetColor(const std::vector<RubberColor>& excludedColors, int startIndex);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(rubberCollider);
    visitor(sprite);
  }

 protected:
  void Awake() override;

 private:
  bool initialized = false;
};

}  // namespace a_4_1_3::Logic

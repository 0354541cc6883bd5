#pragma once
// One colour of the palette: a swatch the child taps to pick it. Disabled, it is dimmed and takes no
// taps.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace a_7_2_1::Logic {

// The object carries its widget (`root`, faded when disabled), a box collider and the audio source
// of its tap; `sprite` is the swatch.
class PatternOption : public engine::Cloneable<PatternOption, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Logic.PatternOption";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene value.
  engine::Handle<engine::UISprite> sprite;

  engine::Event<PatternOption&> OnSelected;

  PatternOption() = default;
  // A copy keeps the scene value, never the listeners.
  PatternOption(const PatternOption& other) : Cloneable(other), sprite(other.sprite) {}

  // A colour option: the swatch in that colour.
  void Init(engine::Color colour);
  engine::Color Color() const { return color; }
  bool HasTexture() const { return hasTexture; }

  // Whether its collider takes taps. Setting switches it and fades the option to 1 or 0.5 over 0.5 s.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  // The collider alone, the look as it is (the picked option keeps its full colour).
  void SetColliderEnabled(bool enabled);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

  engine::Handle<engine::UIWidget> root;
  engine::Handle<engine::BoxCollider2D> collider;
  engine::Color color = engine::Color::White();
  bool hasTexture = false;

 private:
  void OnClick();
};

}  // namespace a_7_2_1::Logic

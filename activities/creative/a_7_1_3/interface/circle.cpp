/*
 * Keeps a circle's visibility and its tint apart: Show and Hide animate the alpha, ActiveCircle
 * swaps the colour.
 */
#include "activities/creative/a_7_1_3/interface/circle.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_1_3::Interface {

void Circle::Awake() {
  if (auto* sprite = object().GetComponent<engine::UISprite>()) sprite->SetAlpha(0);
}

void Circle::ActiveCircle(bool enabled) {
  active = enabled;
  auto* sprite = object().GetComponent<engine::UISprite>();
  if (sprite == nullptr) return;
  engine::Color colour = enabled ? activeColor : defaultColor;
  // The scene colours bring an alpha of their own, 1 in the built scene; without this line,
  // tinting a hidden circle would make it pop into view.
  colour.a = sprite->alpha();
  sprite->SetColor(colour);
}

void Circle::Show() {
  if (auto* sprite = object().GetComponent<engine::UISprite>())
    UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, 1.f);
}

void Circle::Hide() {
  if (auto* sprite = object().GetComponent<engine::UISprite>())
    UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_7_1_3::Interface

/*
 * Lights and fades one progress circle, keeping colour and alpha apart so that either can change
 * without disturbing the other.
 */
#include "activities/nature/a_8_1_3/interface/circle.h"

#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_1_3::Interface {

void Circle::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(colorSprite); }

void Circle::Awake() {
  if (auto* sprite = colorSprite.Get()) sprite->SetAlpha(0);
}

// The state is stored even without a sprite, so Active stays right.
void Circle::ActiveCircle(bool enabled) {
  active = enabled;
  auto* sprite = colorSprite.Get();
  if (sprite == nullptr) return;
  engine::Color colour = enabled ? activeColor : defaultColor;
  // Without this the alpha of the chosen colour would replace the current one and could reveal a
  // hidden circle or break a fade.
  colour.a = sprite->alpha();
  sprite->SetColor(colour);
}

void Circle::Show() {
  if (auto* sprite = colorSprite.Get()) UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, 1.f);
}

void Circle::Hide() {
  if (auto* sprite = colorSprite.Get()) UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_8_1_3::Interface

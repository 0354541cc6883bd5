/*
 * Fades one picture in and out and turns its clicks into an event that carries the element itself.
 * Awake leaves it invisible and untappable, so the owner has to set a picture, fade it in and then
 * enable the collider. Both the collider switch and the click handler check clickeable, so an
 * element without it raises no event.
 */
#include "activities/nature/a_8_2_2/interface/element.h"

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_2_2::Interface {

const engine::MessageTable& Element::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Element>(Behaviour::Messages(), {{"OnClick", &Element::OnClick}});
  return table;
}

void Element::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(elementWidget);
  visitor(sprite);
}

void Element::Awake() {
  if (auto* widget = elementWidget.Get()) widget->SetAlpha(0);
  EnableCollider(false);
}

bool Element::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Element::EnableCollider(bool enabled) {
  // A picture of the side list never takes a tap: it would count as a find.
  if (auto* collider = object().GetComponent<engine::Collider2D>())
    collider->SetEnabled(enabled && clickeable);
}

void Element::SetPicture(int id, std::string_view spriteName) {
  elementId = id;
  // Number 0 leaves the old sprite in place, so a picture that is still fading out keeps its look
  // while its number is already cleared.
  if (id != 0) {
    if (auto* picture = sprite.Get()) picture->SetSpriteName(spriteName);
  }
}

void Element::FadeElement(bool fade) {
  if (auto* widget = elementWidget.Get())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, fade ? 0.f : 1.f);
}

void Element::DisableElement() {
  EnableCollider(false);
  FadeElement(true);
}

void Element::OnClick() {
  if (clickeable) OnElementClicked.Raise(*this);
}

}  // namespace a_8_2_2::Interface

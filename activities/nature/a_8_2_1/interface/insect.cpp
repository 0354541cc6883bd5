/*
 * Runs one hidden insect through each showing: ResetInsect draws its flip and place and brings
 * back the shade, and the first tap plays the sound, fades the colour in and tells the listeners.
 * The collider doubles as the record of whether the insect is still to be found: on after a reset,
 * off after a tap.
 */
#include "activities/nature/a_8_2_1/interface/insect.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_2_1::Interface {

const engine::MessageTable& Insect::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Insect>(Behaviour::Messages(), {{"OnClick", &Insect::OnClick}});
  return table;
}

void Insect::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(colourSprite);
  visitor(shadeSprite);
  visitor(myWidget);
}

void Insect::Awake() {
  myWidget = object().GetComponent<engine::UIWidget>();
  // Read before any reset can move the insect, since every later draw starts from this place.
  firstPlace = transform().localPosition();
}

engine::UIFlip Insect::Flip() const {
  const auto* sprite = colourSprite.Get();
  return sprite != nullptr ? sprite->flip : engine::UIFlip::Nothing;
}

bool Insect::TakesTaps() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Insect::SetFlip(engine::UIFlip flip) {
  for (auto* sprite : {colourSprite.Get(), shadeSprite.Get()}) {
    if (sprite != nullptr) sprite->flip = flip;
  }
}

void Insect::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Insect::ResetInsect() {
  // Each showing draws afresh from the insect's first place, unflipped.
  SetFlip(engine::UIFlip::Nothing);
  transform().SetLocalPosition(firstPlace);
  if (canFlipHorizontally && engine::random::Range(0, 2) == 1) SetFlip(engine::UIFlip::Horizontally);
  // One flip setting: a vertical flip replaces the horizontal one.
  if (canFlipVertically && engine::random::Range(0, 2) == 1) SetFlip(engine::UIFlip::Vertically);
  if (canMove && engine::random::Range(0, 2) == 1) {
    engine::Vec3 at = transform().localPosition();
    const engine::UIWidget* widget = myWidget.Get();
    const float width = widget != nullptr ? static_cast<float>(widget->width()) : 0.f;
    const float height = widget != nullptr ? static_cast<float>(widget->height()) : 0.f;
    // The offset runs from the picture's left edge to the insect's left edge, while the position
    // is the insect's centre. With an area 1000 wide, an offset of 100 and a width of 80, x = -500
    // + 100 + 40 = -360, which puts the left edge at -400. Without a widget the size counts as 0
    // and the centre itself lands on the offset.
    if (movePositionX != 0) at.x = -area.x / 2 + static_cast<float>(movePositionX) + width / 2;
    if (movePositionY != 0) at.y = -area.y / 2 + static_cast<float>(movePositionY) + height / 2;
    transform().SetLocalPosition(at);
  }
  if (auto* sprite = colourSprite.Get()) sprite->SetAlpha(0);
  if (auto* sprite = shadeSprite.Get()) sprite->SetAlpha(1);
  EnableCollider(true);
}

void Insect::OnClick() {
  // A click message that comes while the collider is off or missing ends here, without a sound or
  // a second count.
  if (!TakesTaps()) return;
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  ShowInsect();
  // An insect counts once.
  EnableCollider(false);
  // Raised last, so listeners find the insect already closed to taps, and a reset made by one of
  // them would not be undone here.
  OnClickedInsect.Raise(*this);
}

void Insect::ShowInsect() {
  if (auto* sprite = shadeSprite.Get()) UIExtensions::Animate(*sprite, kShowTime, engine::Prop::Alpha, 0.f);
  if (auto* sprite = colourSprite.Get()) UIExtensions::Animate(*sprite, kShowTime, engine::Prop::Alpha, 1.f);
}

}  // namespace a_8_2_1::Interface

/*
 * Each tap advances the style number, moves the sprite to that style's height and builds its name
 * from the gender's prefix and the number. The activity decides when taps count: it switches the
 * collider, and while its Started is true OnClick returns at once.
 */
#include "activities/body/a_5_2_3/interface/hair.h"

#include <string>

#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_5_2_3::Interface {

const engine::MessageTable& Hair::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Hair>(Behaviour::Messages(), {{"OnClick", &Hair::OnClick}});
  return table;
}

void Hair::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(myHair);
  visitor(activity);
}

float Hair::Height(bool girl, int style) {
  // Style 5 leaves a remainder of 2: 120 for a girl, 90 for a boy.
  if (girl) return style % 3 == 2 ? 120.f : 0.f;
  return style % 3 == 0 ? 70.f : 90.f;
}

void Hair::OnClick() {
  const Logic::Activity_5_2_3* owner = activity.Get();
  if (owner != nullptr && owner->Started()) return;
  // With nine styles, 8 is followed by 9 and 9 by 1.
  i = i + 1 > stylesNumber ? 1 : i + 1;
  engine::UISprite* sprite = myHair.Get();
  if (sprite == nullptr) return;
  engine::Vec3 at = sprite->transform().localPosition();
  at.y = Height(girl, i);
  sprite->transform().SetLocalPosition(at);
  sprite->SetSpriteName(std::string(girl ? kGirlSprite : kBoySprite) + std::to_string(i));
  // Comes after the new name, as the size has to fit the new picture.
  sprite->MakePixelPerfect();
}

void Hair::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace a_5_2_3::Interface

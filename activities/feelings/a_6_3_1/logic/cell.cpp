/*
 * Turns a square over when it is released and reports to the activity what it hid. The flip and
 * the background tint are separate sequences, so a new turn's tint can run while the square is
 * still flipping.
 */
#include "activities/feelings/a_6_3_1/logic/cell.h"

#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"

namespace a_6_3_1::Logic {

void Cell::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(snow);
  visitor(cloudy);
  visitor(sun);
  visitor(background);
  visitor(activity);
}

void Cell::Animate() {
  // A running flip is ended first, so that two sequences don't pull at the same scale.
  if (flip.IsActive()) flip.Kill();
  const engine::Handle<Cell> self(this);
  flip = engine::Sequence::Create(world())
             .Append(engine::Tween::To(transform(), engine::Prop::LocalScaleX, kFlatScale, kFlipTime))
             .AppendCallback([self] {
               // The pictures are swapped while the square is flat, 0.5 s into the flip, so the
               // change isn't seen.
               Cell* cell = self.Get();
               if (cell == nullptr) return;
               if (auto* o = cell->snow.Get()) o->SetActive(cell->type == CellType::Snow);
               if (auto* o = cell->cloudy.Get()) o->SetActive(cell->type == CellType::Cloudy);
               if (auto* o = cell->sun.Get()) o->SetActive(cell->type == CellType::Sun);
             })
             .Append(engine::Tween::To(transform(), engine::Prop::LocalScaleX, 1.f, kFlipTime));
}

void Cell::Animate(engine::Color colour) {
  engine::UISprite* back = background.Get();
  if (back == nullptr) return;
  if (tint.IsActive()) tint.Kill();
  tint = engine::Sequence::Create(world())
             .Append(engine::Tween::To(*back, engine::Prop::Color, engine::Color::White(), kTintTime))
             .Append(engine::Tween::To(*back, engine::Prop::Color, colour, kTintTime));
}

void Cell::OnPress(bool pressed) {
  UIButton::OnPress(pressed);
  if (pressed || turned) return;
  Activity_6_3_1* owner = activity.Get();
  if (owner != nullptr) owner->HidePressTutorialItem();
  // Set before Advance is called, because ToggleCells goes by this flag: otherwise the unlock
  // would switch the square on again.
  turned = true;
  Animate();
  if (auto* collider = Collider()) collider->SetEnabled(false);
  if (owner != nullptr) owner->Advance(type);
}

}  // namespace a_6_3_1::Logic

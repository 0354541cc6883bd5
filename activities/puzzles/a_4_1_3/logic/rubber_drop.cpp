/*
 * Ties one peg to the band lying on it and to the band pictures drawn over it. On the model hand
 * Init stores the expected size and colour and shows the matching sprite, and Check later compares
 * them with the band on the child's peg. On the child's hand Show and Hide fade a preview, Center
 * moves a dropped band into place and Clear sends it back. The row tells a peg whether it is last,
 * which decides the side a double band reaches to.
 */
#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"

#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"
#include "engine/random/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_1_3::Logic {

void RubberDrop::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDroppable<RubberDraggable>::VisitReferences(visitor);
  visitor(offsetLeft);
  visitor(offsetRight);
  visitor(one);
  visitor(twoLeft);
  visitor(twoRight);
  visitor(row);
  visitor(currentSprite);
}

void RubberDrop::Awake() { HideSprites(); }

RubberRow* RubberDrop::Row() {
  // Looked up on first use and kept; while there is no row above the peg, each call searches
  // again.
  if (!row) {
    if (engine::Object* parent = object().parent()) row = parent->GetComponentInParent<RubberRow>();
  }
  return row.Get();
}

bool RubberDrop::IsLast() {
  RubberRow* own = Row();
  return own != nullptr && own->IsLast(*this);
}

// Not mutual: with pegs 0 to 3 the neighbours are 1, 2, 3 and 2, so peg 1 points to 2, not back to
// 0.
RubberDrop* RubberDrop::Neighbour() {
  RubberRow* own = Row();
  if (own == nullptr) return nullptr;
  return own->IsLast(*this) ? own->GetPrevious(*this) : own->GetNext(*this);
}

bool RubberDrop::IsNeighbourEmpty() {
  const RubberDrop* neighbour = Neighbour();
  return neighbour != nullptr && neighbour->IsEmpty();
}

engine::UISprite* RubberDrop::SpriteFor(Rubber::RubberSize bandSize) {
  if (bandSize == Rubber::RubberSize::OneOne) return one.Get();
  return IsLast() ? twoLeft.Get() : twoRight.Get();
}

void RubberDrop::HideSprites() {
  for (auto* sprite : {one.Get(), twoLeft.Get(), twoRight.Get()}) {
    if (sprite != nullptr) {
      engine::Tween::KillAll(*sprite);
      sprite->SetAlpha(0);
    }
  }
}

void RubberDrop::Init(Rubber::RubberSize bandSize, Rubber::RubberColor bandColor) {
  size = bandSize;
  color = bandColor;
  engine::UISprite* sprite = SpriteFor(bandSize);
  if (sprite == nullptr) return;
  engine::Color tint = Rubber::GetColor(bandColor);
  // HideSprites left the alpha at 0; full alpha makes the pattern's band visible again.
  tint.a = 1;
  sprite->SetColor(tint);
}

bool RubberDrop::Check(RubberDrop& drop) {
  const RubberDraggable* band = drop.Target();
  return band != nullptr && band->Size() == size && band->Color() == color &&
         drop.ColumnIndex() == columnIndex;
}

void RubberDrop::Show(Rubber::RubberSize bandSize) {
  // A fade-out from Hide may still run on this same sprite; left alive, it would count as tweening
  // below and the preview would not start.
  if (engine::UISprite* old = currentSprite.Get()) engine::Tween::KillAll(*old);
  currentSprite = SpriteFor(bandSize);
  engine::UISprite* sprite = currentSprite.Get();
  if (sprite == nullptr || engine::Tween::IsTweening(*sprite)) return;
  UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, kPreviewAlpha);
}

void RubberDrop::Hide() {
  engine::UISprite* sprite = currentSprite.Get();
  if (sprite == nullptr) return;
  engine::Tween::KillAll(*sprite);
  UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, 0.f);
}

void RubberDrop::Center(RubberDraggable& draggable) {
  engine::Vec3 to = transform().position();
  if (draggable.Size() == Rubber::RubberSize::OneTwo) {
    const engine::Object* offset = IsLast() ? offsetLeft.Get() : offsetRight.Get();
    if (offset != nullptr) to = offset->transform().position();
  }
  engine::Tween::To(draggable.transform(), engine::Prop::Position, to, Rubber::centerAnimTime)
      .Ease(engine::Ease::OutQuad);
}

void RubberDrop::Clear(bool fast) {
  if (RubberDraggable* band = Target()) {
    // Both pegs of a double band let it go together, so neither sends it home a second time.
    band->DetachFromPegs();
    SetTarget(nullptr);
    OnItemClear();
    Common::Interface::UIDraggableCreator* creator = band->Creator();
    if (creator != nullptr && fast) {
      band->transform().SetPosition(creator->transform().position());
      creator->Return(band->transform());
    } else if (creator != nullptr) {
      // Handles are checked on arrival, because the band or its creator may be gone by then; the
      // random delay keeps bands cleared together from all leaving at the same moment.
      const engine::Handle<RubberDraggable> flying(band);
      const engine::Handle<Common::Interface::UIDraggableCreator> home(creator);
      band->Center(*creator, engine::random::Range(kMinReturnDelay, kMaxReturnDelay), [flying, home] {
        RubberDraggable* arrived = flying.Get();
        Common::Interface::UIDraggableCreator* owner = home.Get();
        if (arrived != nullptr && owner != nullptr) owner->Return(arrived->transform());
      });
    }
  }
  // Reached without a band too, so this also wipes a picture that Init drew on a pattern peg.
  dropped = false;
  HideSprites();
}

}  // namespace a_4_1_3::Logic

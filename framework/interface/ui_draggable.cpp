/*
 * Moves a piece with the finger and decides at release where it ends up. OnPress switches the
 * piece's collider off on the way down and raycasts on the way up, then either hands the piece to
 * a droppable or treats the release as a miss. OnDrag moves it in between, and CenterOn may start
 * a glide held in centering_, which a new press, a new centring or disabling the piece kills.
 */
#include "framework/interface/ui_draggable.h"

#include <string>

#include "engine/log/log.h"
#include "engine/ui/ui_camera.h"
#include "framework/interface/ui_draggable_creator.h"
#include "framework/interface/ui_droppable_base.h"

namespace Common::Interface {

UIDraggable::UIDraggable(const UIDraggable& other)
    : engine::Behaviour(other),
      returnOnMiss(other.returnOnMiss),
      disableOnDrop(other.disableOnDrop),
      centerOnTarget(other.centerOnTarget),
      centerTime(other.centerTime),
      uiRoot(other.uiRoot),
      creator(other.creator),
      id(other.id) {}

const engine::MessageTable& UIDraggable::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIDraggable>(
      Behaviour::Messages(), {{"OnPress", &UIDraggable::OnPress}, {"OnDrag", &UIDraggable::OnDrag}});
  return table;
}

void UIDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(uiRoot);
  visitor(creator);
}

UIDraggableCreator* UIDraggable::Creator() const { return creator.Get(); }

void UIDraggable::SetCreator(UIDraggableCreator* owner) { creator = owner; }

engine::Collider2D* UIDraggable::dragCollider() const { return object().GetComponent<engine::Collider2D>(); }

engine::Vec2 UIDraggable::lastTouchPosition() const { return engine::UICamera::lastTouchPosition(); }

engine::UIRoot* UIDraggable::FindRoot() {
  // Searched for only while no root is held, so a drag that arrives before Start still finds one.
  if (uiRoot.IsNone()) {
    if (engine::Object* parent = object().parent()) uiRoot = engine::UIRoot::Find(*parent);
  }
  return uiRoot.Get();
}

void UIDraggable::OnEnable() {
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}

void UIDraggable::Start() {
  FindRoot();
  // A creator that handed the piece out has already set itself here and must not be replaced by
  // whichever one lies above.
  if (creator.IsNone()) {
    if (engine::Object* parent = object().parent())
      creator = parent->GetComponentInParent<UIDraggableCreator>();
  }
}

void UIDraggable::OnDisable() { centering_.Kill(); }

bool UIDraggable::Hit(UIDroppableBase* droppable) { return droppable != nullptr && droppable->IsEmpty(); }

void UIDraggable::OnPress(bool pressed) {
  engine::Collider2D* collider = dragCollider();
  if (pressed) {
    // Picked up again while still gliding onto its last target: the finger wins.
    centering_.Kill();
    if (collider != nullptr) collider->SetEnabled(false);
    return;
  }

  bool accepted = false;
  UIDroppableBase* droppable = nullptr;
  // The collider is still off from the press, so the ray passes the piece itself. Switching it on
  // before this point could make the piece hit itself instead of the target.
  if (engine::UICamera::Raycast(lastTouchPosition())) {
    if (engine::Object* hovered = engine::UICamera::hoveredObject()) {
      // Looks only on the object that was hit, so a droppable on its parent is not found.
      droppable = hovered->GetComponent<UIDroppableBase>();
    }
    // Asked even when what was hit is no droppable; only a droppable can take the piece.
    accepted = Hit(droppable) && droppable != nullptr;
  }
  if (accepted) {
    // With disableOnDrop the collider simply stays off from the press, so the ray no longer finds
    // the dropped piece.
    if (collider != nullptr && !disableOnDrop) collider->SetEnabled(true);
    if (centerOnTarget) CenterOn(*droppable);
    // The glide has only begun when this runs with a positive centerTime; work that needs the
    // piece in place belongs in OnCentered.
    OnItemDrop(*droppable);
    return;
  }
  if (collider != nullptr) collider->SetEnabled(true);
  // Return comes first, so OnItemDropMissed may run on a piece that is already deactivated and
  // back in its pool.
  if (returnOnMiss && Creator() != nullptr) Return();
  OnItemDropMissed();
}

void UIDraggable::OnDrag(engine::Vec2 delta) {
  engine::UIRoot* root = FindRoot();
  // Turns screen pixels into UI units: with an adjustment of 2, a drag of 5 pixels moves the piece
  // by 10. Without a root the delta is used as it is.
  const float adjustment = root != nullptr ? root->pixelSizeAdjustment() : 1.f;
  engine::Vec3 position = transform().localPosition();
  position.x += delta.x * adjustment;
  position.y += delta.y * adjustment;
  position.z = 0;
  transform().SetLocalPosition(position);
}

void UIDraggable::CenterOn(UIDroppableBase& droppable) {
  // An earlier glide would otherwise keep pulling the piece towards its old target.
  centering_.Kill();
  if (centerTime <= 0) {
    transform().SetPosition(droppable.transform().position());
    return;
  }
  // The piece may be destroyed before the tween completes, so the callback checks a handle.
  const engine::Handle<UIDraggable> self(this);
  centering_ =
      engine::Tween::To(transform(), engine::Prop::Position, GetCenterPosition(droppable), centerTime)
          .OnComplete([self] {
            if (auto* piece = self.Get()) piece->OnCentered();
          });
}

engine::Vec3 UIDraggable::GetCenterPosition(UIDroppableBase& droppable) {
  return droppable.transform().position();
}

void UIDraggable::Return() {
  if (UIDraggableCreator* owner = Creator()) {
    owner->Return(transform());
    return;
  }
  engine::log::Warning("UIDraggable: '" + object().Path() + "' has no creator to return to");
}

bool UIDraggable::IsOffScreen() const {
  const engine::Vec2 at = lastTouchPosition();
  // Touches are in screen pixels, so the rectangle is too: a touch at x = -3 is off screen.
  const engine::Rect screen{0, 0, static_cast<float>(engine::UIRoot::screenWidth()),
                            static_cast<float>(engine::UIRoot::screenHeight())};
  return !screen.Contains(at);
}

}  // namespace Common::Interface

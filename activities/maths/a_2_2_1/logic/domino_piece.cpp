/*
 * Moves, turns and places the dominoes. The object carries the position and its picture child the
 * turn, so the two are animated separately. For a movable domino, a press frees its slot and lifts
 * it above the others, a drag shifts it, and a release puts it on an empty slot under the pointer
 * or sends it home. Domino and slot refer to each other; PlaceOn sets both ends and ClearTarget
 * releases them. The turn button is moved to suit the slot and returns to its first place on
 * Restore.
 */
#include "activities/maths/a_2_2_1/logic/domino_piece.h"

#include <string>

#include "activities/maths/a_2_2_1/logic/domino_piece_target.h"
#include "activities/maths/a_2_2_1/logic/domino_rules.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"

namespace a_2_2_1::Logic {

namespace {

engine::Collider2D* ColliderOf(engine::Object* object) {
  return object != nullptr ? object->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

// --- DominoPiece ---------------------------------------------------------------------------------

void DominoPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(valueSprite1);
  visitor(valueSprite2);
  visitor(piece);
}

// Must run before anything moves the domino, since the pose found here is the home that Restore
// flies to.
void DominoPiece::Awake() {
  initialPosition = transform().position();
  initialRotation = transform().eulerAngles();
}

void DominoPiece::SetValueSprite(engine::UISprite* sprite, int value) {
  if (sprite == nullptr) return;
  sprite->SetSpriteName("domino/domino_" + std::to_string(value));
}

void DominoPiece::SetValue1(int value) {
  value1 = value;
  SetValueSprite(valueSprite1.Get(), value);
}

void DominoPiece::SetValue2(int value) {
  value2 = value;
  SetValueSprite(valueSprite2.Get(), value);
}

float DominoPiece::RawRotation() const {
  const engine::Object* picture = Picture();
  return picture != nullptr ? picture->transform().localEulerAngles().z : 0;
}

int DominoPiece::Rotation() const { return FoldAngle(RawRotation()); }

void DominoPiece::DoRotate(int amount) {
  engine::Object* picture = Picture();
  if (picture == nullptr) return;
  engine::Vec3 angles = picture->transform().localEulerAngles();
  // Starts from the folded angle so that the numbers do not pile up: a picture at -90 reads 270,
  // and another -90 sets 180.
  angles.z = static_cast<float>(Rotation() + amount);
  picture->transform().SetLocalEulerAngles(angles);
}

void DominoPiece::MoveWidgets(int amount) { engine::UIWidget::AdjustDepth(object(), amount); }

// The first value sprite stands for the whole domino. At resting depth 5 a press gives 105, which
// is above 100 and comes back to 5; a second call sees 5 and does nothing, so both the drop and
// the end of the flight may call this. It relies on resting depths from 1 to 100.
void DominoPiece::RestoreDepth() {
  const engine::UISprite* sprite = valueSprite1.Get();
  if (sprite != nullptr && sprite->depth() > TOP_DEPTH_INCREMENT) MoveWidgets(-TOP_DEPTH_INCREMENT);
}

void DominoPiece::Center(engine::Vec3 worldPosition) {
  engine::Tween::To(transform(), engine::Prop::Position, worldPosition, CENTER_ANIM_TIME);
}

void DominoPiece::MoveTo(engine::Vec3 worldPosition, engine::Vec3 angles, Callback callback) {
  auto tween = engine::Tween::To(transform(),
                                 {{engine::Prop::Position, worldPosition}, {engine::Prop::Rotation, angles}},
                                 RESTORE_ANIM_TIME)
                   .Ease(engine::Ease::Linear);
  if (callback) tween.OnComplete(std::move(callback));
}

void DominoPiece::Restore(Callback callback) {
  const engine::Handle<DominoPiece> self(this);
  MoveTo(initialPosition, initialRotation, [self, callback = std::move(callback)] {
    if (auto* domino = self.Get()) domino->RestoreDepth();
    if (callback) callback();
  });
}

// --- InteractiveDominoPiece --------------------------------------------------------------------------

void InteractiveDominoPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  DominoPiece::VisitReferences(visitor);
  visitor(dragEventHandler);
  visitor(rotateButton);
  visitor(feedback);
  visitor(rotateSound);
  visitor(dropSound);
  visitor(horizontalTransform);
  visitor(target);
}

DominoPieceTarget* InteractiveDominoPiece::Target() const { return target.Get(); }

void InteractiveDominoPiece::Awake() {
  DominoPiece::Awake();
  if (auto* flash = feedback.Get()) flash->SetAlpha(0);
  if (const auto* button = rotateButton.Get()) originalPosition = button->transform().localPosition();
}

// Reapplies the current collider state under the new flag. Locking turns both colliders off;
// unlocking alone does not turn them on again, because DragEnabled reads the collider that is off.
// That takes a later SetDragEnabled(true).
void InteractiveDominoPiece::SetIsEnabled(bool value) {
  isEnabled = value;
  SetDragEnabled(DragEnabled());
}

bool InteractiveDominoPiece::DragEnabled() const {
  const engine::Collider2D* collider = ColliderOf(dragEventHandler.Get());
  return collider != nullptr && collider->enabled();
}

void InteractiveDominoPiece::SetDragEnabled(bool value) {
  const bool on = value && isEnabled;
  if (auto* collider = ColliderOf(dragEventHandler.Get())) collider->SetEnabled(on);
  if (auto* button = rotateButton.Get()) {
    if (auto* collider = button->object().GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
  }
}

void InteractiveDominoPiece::ShowRotateButton() {
  if (auto* button = rotateButton.Get())
    engine::Tween::To(*button, engine::Prop::Alpha, 1.f, kButtonFadeTime);
}

void InteractiveDominoPiece::HideRotateButton() {
  if (auto* button = rotateButton.Get())
    engine::Tween::To(*button, engine::Prop::Alpha, 0.f, kButtonFadeTime);
}

// Animated version of the base turn. Without a picture it returns before the sound and before
// switching the button off, as no tween would then run to switch it on again.
void InteractiveDominoPiece::DoRotate(int amount) {
  engine::Object* picture = Picture();
  if (picture == nullptr) return;
  if (auto* sound = rotateSound.Get()) sound->Play();
  const int from = Rotation();
  engine::UIWidget* button = rotateButton.Get();
  // No second turn while this one runs.
  if (auto* collider = button != nullptr ? button->object().GetComponent<engine::Collider2D>() : nullptr)
    collider->SetEnabled(false);
  const engine::Handle<InteractiveDominoPiece> self(this);
  engine::Tween::To(picture->transform(), engine::Prop::LocalRotationZ, static_cast<float>(from + amount),
                    ROTATE_ANIM_TIME)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* domino = self.Get()) domino->DoRotateEnd();
      });
}

void InteractiveDominoPiece::DoRotateEnd() {
  engine::UIWidget* button = rotateButton.Get();
  if (button == nullptr) return;
  // On a slot across, each quarter turn swaps the button between its near and far place; on an
  // upright slot it stays put.
  if (target_Is_Horizontal) {
    engine::Vec3 at = button->transform().localPosition();
    at.y = ButtonYAfterTurn(at.y, factorY);
    button->transform().SetLocalPosition(at);
  }
  // A piece locked meanwhile keeps its button off.
  if (auto* collider = button->object().GetComponent<engine::Collider2D>())
    collider->SetEnabled(isEnabled && DragEnabled());
}

// The slot is emptied only if it still holds this piece: a level reset empties slots without
// telling the pieces, so `target` may be out of date.
void InteractiveDominoPiece::ClearTarget() {
  if (DominoPieceTarget* slot = target.Get()) {
    if (slot->CurrentPiece() == this) slot->ResetCurrentPiece();
  }
  target = nullptr;
}

// Sends the object home and turns the picture back in parallel, both over 1 s. The object ends at
// world angle 0, not at initialRotation, so that the picture's local angle can be compared with a
// slot's world angle.
void InteractiveDominoPiece::Restore(Callback callback) {
  const engine::Handle<InteractiveDominoPiece> self(this);
  MoveTo(initialPosition, {0, 0, 0}, [self] {
    if (auto* domino = self.Get()) domino->RestoreDepth();
  });
  if (engine::Object* picture = Picture()) {
    auto turn = engine::Tween::To(picture->transform(), engine::Prop::LocalRotationZ, 0.f, RESTORE_ANIM_TIME)
                    .Ease(engine::Ease::Linear);
    // The callback hangs on the picture's turn; without a picture it runs at once, before the
    // flight ends.
    if (callback) turn.OnComplete(std::move(callback));
  } else if (callback) {
    callback();
  }
  if (auto* button = rotateButton.Get()) {
    engine::Tween::To(button->transform(), engine::Prop::LocalPosition, originalPosition, RESTORE_ANIM_TIME)
        .Ease(engine::Ease::Linear);
  }
  // Cleared at once, so a turn that ends during the flight does not shift the button. The slot is
  // likewise free from the start of the flight.
  target_Is_Horizontal = false;
  ClearTarget();
}

void InteractiveDominoPiece::DoIncorrectFeedback(Callback callback) {
  engine::UIWidget* flash = feedback.Get();
  if (flash == nullptr) {
    if (callback) callback();
    return;
  }
  // Yoyo runs back and forth, so four passes of 0.5 s give two flashes in 2 s and end at the alpha
  // of 0 set in Awake. An odd count would leave the flash showing.
  auto tween = engine::Tween::To(*flash, engine::Prop::Alpha, 1.f, INCORRECT_FEEDBACK_TIME)
                   .Loops(INCORRECT_FEEDBACK_LOOPS, engine::LoopType::Yoyo);
  if (callback) tween.OnComplete(std::move(callback));
}

void InteractiveDominoPiece::OnDrag(engine::Vec2 delta) {
  const engine::UIRoot* root = engine::UIRoot::Find(object());
  // Turns pointer pixels into UI units: with an adjustment of 2, a drag of 10 pixels moves the
  // piece by 20.
  const float adjustment = root != nullptr ? root->pixelSizeAdjustment() : 1.f;
  engine::Vec3 at = transform().localPosition();
  at.x += delta.x * adjustment;
  at.y += delta.y * adjustment;
  transform().SetLocalPosition(at);
}

void InteractiveDominoPiece::OnPress(engine::Object& /*sender*/, bool pressed) {
  if (pressed) {
    // Frees the old slot first, so that the piece can be dropped back onto it.
    ClearTarget();
    SetAtTop();
    HideRotateButton();
    return;
  }
  if (auto* sound = dropSound.Get()) sound->Play();
  RestoreDepth();
  ShowRotateButton();
  engine::Collider2D* own = ColliderOf(dragEventHandler.Get());
  // Off for the ray, so that it finds what lies under the piece.
  if (own != nullptr) own->SetEnabled(false);
  DominoPieceTarget* slot = nullptr;
  if (engine::UICamera::Raycast(engine::UICamera::lastTouchPosition())) {
    if (engine::Object* hit = engine::UICamera::hoveredObject())
      slot = hit->GetComponent<DominoPieceTarget>();
  }
  // An occupied slot counts as a miss, so a slot never loses its piece to a newcomer.
  if (slot != nullptr && slot->CurrentPiece() == nullptr) {
    PlaceOn(*slot);
  } else {
    target = nullptr;
    Restore();
  }
  if (own != nullptr) own->SetEnabled(true);
}

// Centres the piece but leaves its angle to the child, then places the button. On a slot at 90
// with the picture at 0, the button's y is -115; a factorY of -1 makes it 115, and the next
// quarter turn brings it to 75.
void InteractiveDominoPiece::PlaceOn(DominoPieceTarget& slot) {
  slot.SetCurrentPiece(this);
  target = &slot;
  Center(slot.transform().position());
  engine::UIWidget* button = rotateButton.Get();
  if (button == nullptr) return;
  engine::Vec3 at = originalPosition;
  target_Is_Horizontal = LiesAcross(slot.CurrentRotationZ());
  if (target_Is_Horizontal) {
    if (const engine::Object* place = horizontalTransform.Get()) at = place->transform().localPosition();
    at.y = AcrossButtonY(RawRotation());
  }
  factorY = slot.IsSpecialHorizontal() ? -1 : 1;
  at.y *= static_cast<float>(factorY);
  if (slot.IsSpecialVertical()) at.x = -at.x;
  button->transform().SetLocalPosition(at);
}

// --- TutorialInteractiveDominoPiece -----------------------------------------------------------------

void TutorialInteractiveDominoPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  InteractiveDominoPiece::VisitReferences(visitor);
  visitor(tutorialItem);
}

void TutorialInteractiveDominoPiece::OnPress(engine::Object& sender, bool pressed) {
  InteractiveDominoPiece::OnPress(sender, pressed);
  auto* hint = tutorialItem.Get();
  if (hint == nullptr) return;
  // Later presses take the other branch too, which keeps the hint hidden.
  if (pressed && !TutorialShown) {
    TutorialShown = true;
    hint->Show();
  } else {
    hint->Hide();
  }
}

}  // namespace a_2_2_1::Logic

/*
 * Carries a piece from press to release. OnPress(true) notes where it started and lifts it, OnDrag
 * moves it, and OnPress(false) leads to Release, which picks between Miss, Wrong and gliding onto
 * a DropArea. The piece reports through OnDragStarted and OnDropped; the placed flag is raised by
 * the listening tray, not here. The collider doubles as the lock: while it is off the piece cannot
 * be picked up, so each path must decide whether it comes back on.
 */
#include "framework/interface/slice_puzzle/draggable.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget_collider.h"
#include "foundation/extensions/material_extensions.h"
#include "framework/interface/slice_puzzle/drop_area.h"

namespace a_4_2_3::Logic {

const engine::MessageTable& Draggable::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Draggable>(Behaviour::Messages(), {{"OnPress", &Draggable::OnPress},
                                                                   {"OnDragStart", &Draggable::OnDragStart},
                                                                   {"OnDrag", &Draggable::OnDrag}});
  return table;
}

void Draggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(uiTexture);
  visitor(window);
  visitor(panel);
  visitor(stretch);
  visitor(uiRoot);
}

void Draggable::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  if (engine::UITexture* texture = uiTexture.Get()) {
    stretch = texture->object().GetComponent<Interface::PuzzleStretchTexture>();
  }
}

// Searches upward from the parent and keeps what it finds; while there is none, each call searches
// again.
UIAnimatedWindow* Draggable::FindWindow() {
  if (window.IsNone()) {
    if (engine::Object* parent = object().parent()) window = parent->GetComponentInParent<UIAnimatedWindow>();
  }
  return window.Get();
}

void Draggable::Start() {
  FindWindow();
  if (engine::Object* parent = object().parent()) uiRoot = engine::UIRoot::Find(*parent);
}

engine::Collider2D* Draggable::Collider() const {
  if (const engine::UITexture* texture = uiTexture.Get()) {
    if (auto* collider = texture->object().GetComponent<engine::Collider2D>()) return collider;
  }
  return object().GetComponent<engine::Collider2D>();
}

void Draggable::OnEnable() {
  engine::Collider2D* collider = Collider();
  if (collider == nullptr) return;
  collider->SetEnabled(true);
  if (UIAnimatedWindow* owner = FindWindow()) owner->UpdateCollider2D(*collider, true);
}

void Draggable::OnDisable() {
  initialized = false;
  // A piece that comes out of the pool again starts in the tray: nothing to go back to yet.
  moved = false;
  placed = false;
  // A tween left running would go on moving the piece after the pool has handed it out again.
  motion_.Kill();
  scaling_.Kill();
  engine::Tween::KillAll(transform());
}

int Draggable::Depth() const {
  const engine::UIPanel* own = panel.Get();
  return own != nullptr ? own->depth() : 0;
}

void Draggable::SetPanelDepth(int depth) {
  if (engine::UIPanel* own = panel.Get()) own->SetDepth(depth);
}

void Draggable::Init(int pieceId, const engine::TextureRef& texture, float width, float height, int rowIndex,
                     int colIndex, int rowCount, int colCount) {
  id = pieceId;
  engine::UITexture* widget = uiTexture.Get();
  if (widget == nullptr) return;
  widget->SetMainTexture(texture);
  // No grid: the whole picture (only the offered counts cut it).
  const engine::Rect slice = rowCount > 0 && colCount > 0
                                 ? MaterialExtensions::GetSlice(rowIndex, colIndex, rowCount, colCount)
                                 : engine::Rect{0, 0, 1, 1};
  if (Interface::PuzzleStretchTexture* fit = stretch.Get()) {
    // A cut of 133.3 x 100 becomes 135 x 101: rounded up, then one unit added.
    fit->width = std::ceil(width) + 1;
    fit->height = std::ceil(height) + 1;
    fit->textureOffset = {slice.x, slice.y};
    fit->textureScale = {slice.width, slice.height};
    fit->DoStretch();
  }
  // Fitted after DoStretch, so that the box follows the widget as stretched.
  engine::FitBoxCollider(*widget);
}

void Draggable::SetPosition(float x, float y) {
  // The height is the one Init stored, overlap unit included: at a height of 101, y = -40 becomes
  // -90.5.
  const Interface::PuzzleStretchTexture* fit = stretch.Get();
  const float half = fit != nullptr ? fit->height / 2 : 0.f;
  const engine::Vec3 at = transform().localPosition();
  transform().SetLocalPosition({x, y - half, at.z});
}

void Draggable::SetDepth(int depth) { SetPanelDepth(depth + depthOffset); }

void Draggable::OnPress(bool pressed) {
  if (!pressed) {
    Release();
    return;
  }
  // Recorded at the first press only. After a wrong drop and a second drag, a miss therefore takes
  // the piece back to the tray, not to where the wrong drop left it.
  if (!initialized) {
    initialized = true;
    defaultPosition = transform().position();
    defaultScale = transform().localScale();
    moved = true;
  }
  SetPanelDepth(maxDepth);
  // Off during the drag, so that the raycast in Release can find the place under the piece instead
  // of the piece itself.
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
}

void Draggable::OnDragStart() { OnDragStarted.Raise(*this); }

void Draggable::OnDrag(engine::Vec2 delta) {
  if (uiRoot.IsNone()) {
    if (engine::Object* parent = object().parent()) uiRoot = engine::UIRoot::Find(*parent);
  }
  const engine::UIRoot* root = uiRoot.Get();
  // With an adjustment of 1.5, a delta of 10 moves the piece 15 local units; without a root the
  // delta is used as it is.
  const float adjustment = root != nullptr ? root->pixelSizeAdjustment() : 1.f;
  engine::Vec3 at = transform().localPosition();
  at.x += delta.x * adjustment;
  at.y += delta.y * adjustment;
  transform().SetLocalPosition(at);
  // Drops the tray scale that DragPool::SetGrid gave the piece; Return brings it back from
  // defaultScale.
  transform().SetLocalScale({1, 1, 1});
}

void Draggable::Release() {
  DropArea* place = nullptr;
  if (engine::UICamera::Raycast(engine::UICamera::lastTouchPosition())) {
    if (engine::Object* hovered = engine::UICamera::hoveredObject())
      place = hovered->GetComponent<DropArea>();
  }
  if (place == nullptr) {
    Miss();
    return;
  }
  if (place->id != id) {
    Wrong();
    return;
  }
  const engine::Handle<Draggable> self(this);
  // The glide has only begun when the drop is reported below, so the last piece completes the
  // puzzle before it is centred.
  place->Center(*this, [self] {
    if (auto* piece = self.Get()) piece->SetPanelDepth(dropDepth);
  });
  // The collider stays off: a placed piece is not taken again (only a restore frees it).
  OnDropped.Raise(*this, true);
}

void Draggable::Wrong() {
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(true);
  OnDropped.Raise(*this, false);
}

// Raises no OnDropped, so a release beside every place leaves the tray's count and the sheep as
// they are.
void Draggable::Miss() {
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
  Return();
}

void Draggable::Return() {
  // Before a first press no position has been recorded, and the piece would glide to a stale
  // defaultPosition.
  if (!moved) return;
  // A piece still gliding onto its place goes back from where it is.
  engine::Tween::KillAll(transform());
  SetPanelDepth(maxDepth);
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
  const engine::Handle<Draggable> self(this);
  scaling_ = engine::Tween::To(transform(), engine::Prop::LocalScale, defaultScale, kMoveTime)
                 .Ease(engine::Ease::OutQuad);
  motion_ = engine::Tween::To(transform(), engine::Prop::Position, defaultPosition, kMoveTime)
                .Ease(engine::Ease::OutQuad)
                .OnComplete([self] {
                  Draggable* piece = self.Get();
                  if (piece == nullptr) return;
                  if (engine::Collider2D* collider = piece->Collider()) collider->SetEnabled(true);
                  piece->SetPanelDepth(dropDepth);
                });
}

}  // namespace a_4_2_3::Logic

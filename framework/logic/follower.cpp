/*
 * Moves a target object after the pointer, smoothed by inertia and kept within a rectangle. Update
 * compares the pointer with the rectangle each frame, and a crossing goes through OnStateChanged,
 * which may start or kill the tween back to the centre. While the pointer is outside and
 * followOnExit is off, Update leaves the position alone, so that tween can run undisturbed. The
 * panel fades while the pointer is over an object with a FollowerCollider.
 */
#include "framework/logic/follower.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "foundation/numeric/range.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/logic/follower_collider.h"

namespace Common::Logic {

namespace {
constexpr float kReturnSeconds = 0.5f;
}  // namespace

void Follower::Awake() {
  if (!target) target = &object();
  panel = object().GetComponent<engine::UIPanel>();
}

void Follower::Start() {
  defaultPosition = lastWorldPosition = engine::UICamera::lastWorldPosition();
  inside = IsInside();
  OnStateChanged(inside);
  if (startsCentered) {
    if (auto* moved = target.Get()) {
      moved->transform().SetPosition(Center());
      inertia.Init(moved->transform().position());
    }
  }
}

void Follower::Update() {
  lastWorldPosition = engine::UICamera::lastWorldPosition();
  // Nothing follows while the pointer is exactly where it was at Start.
  if (lastWorldPosition == defaultPosition) return;
  auto* moved = target.Get();
  const bool now = IsInside();
  if (now != inside) {
    inside = now;
    // From where the target stands, so entering never makes it jump.
    if (now && moved != nullptr) inertia.Init(moved->transform().position());
    OnStateChanged(now);
  }
  inertia.Update();
  if (!inside && !followOnExit) return;

  const Area area = Bounds();
  const float x = Range(area.min.x, area.max.x).Limit(lastWorldPosition.x);
  const float y = Range(area.min.y, area.max.y).Limit(lastWorldPosition.y);
  if (moved != nullptr) moved->transform().SetPosition(inertia.value());
  // Set after the position was applied, so this target first counts in the next frame's
  // inertia.Update().
  inertia.SetTarget({x, y, lastWorldPosition.z});

  bool overMarked = false;
  if (engine::UICamera::Raycast(engine::UICamera::lastTouchPosition())) {
    const engine::Object* hit = engine::UICamera::lastHit().gameObject();
    overMarked = hit != nullptr && hit->GetComponent<FollowerCollider>() != nullptr;
  }
  FadeTo(overMarked ? minAlpha : 1.f);
}

// The upright box around the widget's corners: corners from (1, 2) to (4, 5) give those as min and
// max, and Center() gives (2.5, 3.5).
Follower::Area Follower::Bounds() const {
  const auto* widget = rect.Get();
  if (widget == nullptr) return {};
  const auto corners = widget->worldCorners();
  Area area{corners[0], corners[0]};
  for (const engine::Vec3& c : corners) {
    area.min = {std::min(area.min.x, c.x), std::min(area.min.y, c.y), std::min(area.min.z, c.z)};
    area.max = {std::max(area.max.x, c.x), std::max(area.max.y, c.y), std::max(area.max.z, c.z)};
  }
  return area;
}

engine::Vec3 Follower::Center() const {
  const Area area = Bounds();
  return (area.min + area.max) * 0.5f;
}

bool Follower::IsInside() const {
  if (!rect) return false;
  const Area area = Bounds();
  const engine::Vec3 p = lastWorldPosition;
  return p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y;
}

void Follower::OnStateChanged(bool nowInside) {
  if (!nowInside) {
    if (centerOnExit) Return();
    FadeTo(1);
  } else if (centerOnExit) {
    // A return still running would pull the target to the centre while Update moves it after the
    // pointer.
    if (auto* moved = target.Get()) engine::Tween::KillAll(moved->transform());
  }
}

void Follower::Return() {
  if (auto* moved = target.Get()) {
    engine::Tween::To(moved->transform(), engine::Prop::Position, Center(), kReturnSeconds);
  }
}

void Follower::FadeTo(float alpha) {
  auto* faded = panel.Get();
  if (faded == nullptr) return;
  // Update asks for a fade every frame; without this check the running one would be restarted each
  // time.
  if (fade_.IsPlaying() && fadeTarget_ == alpha) return;
  fade_.Kill();
  if (faded->alpha() == alpha) return;
  fadeTarget_ = alpha;
  fade_ = UIExtensions::Animate(*faded, fadeAnimTime, engine::Prop::Alpha, alpha);
}

}  // namespace Common::Logic

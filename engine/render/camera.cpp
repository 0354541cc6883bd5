/*
 * Converts points between world, viewport and screen for orthographic cameras, and answers which
 * cameras are enabled. The conversions rest on pixelRect(), the viewport clamped to the target,
 * and on a half height floored above zero, from which the width follows by the aspect. World and
 * screen points pass through viewport coordinates both ways, while DrawTransform folds the same
 * projection into one map with a top-left origin. Enabling registers a camera with the world's
 * RenderSystem, which the static lookups read.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A size of zero would divide by zero; the view then shrinks to a point instead.
constexpr float kMinOrthographicSize = 1e-6f;

float HalfHeight(const Camera& camera) { return std::max(camera.orthographicSize, kMinOrthographicSize); }

}  // namespace

Camera* Camera::main() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  auto* system = world->FindService<RenderSystem>();
  if (system == nullptr) return nullptr;
  for (Camera* camera : system->cameras()) {
    if (camera->object().tag == kMainCameraTag) return camera;
  }
  return nullptr;
}

// The caller gets a vector of its own, so enabling or disabling cameras while walking it does not
// disturb the loop.
std::vector<Camera*> Camera::allCameras() {
  World* world = World::Current();
  if (world == nullptr) return {};
  auto* system = world->FindService<RenderSystem>();
  if (system == nullptr) return {};
  return system->cameras();
}

int Camera::allCamerasCount() {
  World* world = World::Current();
  if (world == nullptr) return 0;
  auto* system = world->FindService<RenderSystem>();
  return system == nullptr ? 0 : static_cast<int>(system->cameras().size());
}

void Camera::OnEnable() { world().Service<RenderSystem>().AddCamera(*this); }

void Camera::OnDisable() {
  if (auto* system = world().FindService<RenderSystem>()) system->RemoveCamera(*this);
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  // The viewport is clamped to the unit square, as a rectangle reaching past the screen would
  // otherwise draw and convert over pixels that do not exist.
  const float x0 = Clamp01(rect.x);
  const float y0 = Clamp01(rect.y);
  const float x1 = Clamp01(rect.x + rect.width);
  const float y1 = Clamp01(rect.y + rect.height);
  const auto w = static_cast<float>(targetWidth());
  const auto h = static_cast<float>(targetHeight());
  // Clamping the edges rather than the size trims what lies outside: x -0.25 and width 0.5 on 800
  // pixels give x 0 and width 200. A negative width ends as zero.
  return {x0 * w, y0 * h, std::max(0.f, x1 - x0) * w, std::max(0.f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rectangle without height answers 1, which spares the division by zero.
  return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::WorldUnitsPerPixel() const {
  const Rect r = pixelRect();
  return r.height > 0 ? 2 * HalfHeight(*this) / r.height : 0.f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  // The inverse rotation turns the offset from the camera into the camera's own axes, so local.z
  // is the distance in front. With size 5 and aspect 2, a point 5 units to the right lands at 0.5
  // + 5 / 20 = 0.75.
  const Vec3 local = transform().rotation().Inverse().Rotate(world - transform().position());
  const float halfHeight = HalfHeight(*this);
  const float halfWidth = halfHeight * aspect();
  return {0.5f + local.x / (2 * halfWidth), 0.5f + local.y / (2 * halfHeight), local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const float halfHeight = HalfHeight(*this);
  const float halfWidth = halfHeight * aspect();
  const Vec3 local{(viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight, viewport.z};
  return transform().position() + transform().rotation().Rotate(local);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.f, r.height > 0 ? (screen.y - r.y) / r.height : 0.f,
          screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

WorldToDraw Camera::DrawTransform() const {
  const Rect r = pixelRect();
  const float k = r.height / (2 * HalfHeight(*this));  // pixels per world unit, both axes
  const Quat rotation = transform().rotation();
  const Vec3 right = rotation.Rotate({1, 0, 0});
  const Vec3 up = rotation.Rotate({0, 1, 0});
  const Vec3 p = transform().position();
  const float cx = r.x + r.width / 2;
  // The rectangle's y counts from the bottom and draw y from the top, so the centre is mirrored
  // through the target's height.
  const float cy = static_cast<float>(targetHeight()) - (r.y + r.height / 2);
  WorldToDraw m;
  m.xx = k * right.x;
  m.xy = k * right.y;
  m.xz = k * right.z;
  // The offsets put the camera's own position at the rectangle's centre. In a full 800 by 600 view
  // of size 5, k is 60 and a point one unit above the camera draws at y 300 - 60 = 240.
  m.x0 = cx - (m.xx * p.x + m.xy * p.y + m.xz * p.z);
  m.yx = -k * up.x;
  m.yy = -k * up.y;
  m.yz = -k * up.z;
  m.y0 = cy - (m.yx * p.x + m.yy * p.y + m.yz * p.z);
  return m;
}

}  // namespace engine

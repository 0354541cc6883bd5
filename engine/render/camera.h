#pragma once
// Cameras: an orthographic view of the world (or of the UI plane) onto a rectangle of the screen
// or of a render-target texture, with the world, viewport and screen conversions game code uses.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// World cameras draw the world sprites of their layers and whatever other modules draw for them;
// the UI toolkit draws its widgets for UI cameras. Both project the same way.
enum class CameraKind { World, UI };

// SolidColor fills the camera's rectangle with backgroundColor before it draws. There is no depth
// buffer in 2D, so DepthOnly leaves the pixels as they are, like Nothing.
enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// Layer bits for Camera::cullingMask: bit n stands for Object::layer n (0..31).
constexpr std::uint32_t LayerMask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline constexpr std::uint32_t kEverything = 0xffffffffu;

// Maps world points straight to draw pixels of one camera's target; made once per camera and frame.
struct WorldToDraw {
  float xx = 0, xy = 0, xz = 0, x0 = 0;
  float yx = 0, yy = 0, yz = 0, y0 = 0;
  constexpr Vec2 operator()(Vec3 p) const {
    return {xx * p.x + xy * p.y + xz * p.z + x0, yx * p.x + yy * p.y + yz * p.z + y0};
  }
};

// The camera looks along its transform's forward (+z) axis; its up is the transform's up. Scale is
// ignored. Screen and viewport points carry in z the distance in front of the camera.
//
// Supports: orthographic projection only; render targets; viewport rectangles.
// Does not: perspective, near and far clipping (everything in front and behind is drawn).
class Camera : public Cloneable<Camera, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.Camera";
  std::string_view TypeName() const override { return kTypeName; }
  // The tag that makes a camera Camera::main().
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  CameraKind kind = CameraKind::World;
  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;             // cameras draw in increasing depth: the highest ends on top
  std::uint32_t cullingMask = kEverything;
  Rect rect{0, 0, 1, 1};  // viewport, normalised over the screen or target, origin bottom-left
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  // Draws into this texture (made by Texture::CreateRenderTarget) instead of the screen; the
  // camera's rectangle and conversions are then over the texture's pixels.
  TexturePtr targetTexture;

  // Enabled cameras of the current world, in drawing order (depth, then the order they were
  // enabled in); main() is the first of them tagged kMainCameraTag, or null.
  static Camera* main();
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  bool CullsLayer(int layer) const { return (cullingMask & LayerMask(layer)) == 0; }

  // The size of what the camera draws into: the target texture's, else the screen's.
  int targetWidth() const;
  int targetHeight() const;
  // The camera's rectangle in screen (or target) pixels, origin bottom-left.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // pixel width / pixel height
  // World units covered by one pixel of the camera's rectangle.
  float WorldUnitsPerPixel() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

  // World to draw pixels of this camera's target (top-left origin), as the renderer needs them.
  WorldToDraw DrawTransform() const;

  // When it was last enabled: the order among cameras of equal depth.
  std::uint64_t enableOrder() const { return enableOrder_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  std::uint64_t enableOrder_ = 0;
};

}  // namespace engine

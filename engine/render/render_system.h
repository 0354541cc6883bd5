#pragma once
// The world's rendering: in the render phase it draws every enabled camera in order, each with the
// world sprites of its layers and what other modules draw for it, through the current renderer;
// at the end of the frame it serves screen captures.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_record.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {

class SpriteRenderer;

// What a camera drawer gets: the camera, the list to add its triangles to (draw pixels of the
// camera's target, top-left origin) and the camera's rectangle in those pixels. Everything added
// is clipped to that rectangle.
struct CameraView {
  const Camera& camera;
  DrawList& drawList;
  // Textures a drawer reached through weak references go here, so they live until the list is drawn.
  std::vector<TexturePtr>& keepAlive;
  Rect viewport;    // draw pixels
  int targetWidth;  // of the screen or the render target
  int targetHeight;
  WorldToDraw worldToDraw;

  Vec2 WorldToDrawPoint(Vec3 world) const { return worldToDraw(world); }
  Vec2 ScreenToDrawPoint(Vec2 screen) const {
    return engine::ScreenToDrawPoint(screen, static_cast<float>(targetHeight));
  }
};

// A screen rectangle read at the end of a frame, after rendering. Poll done(), or pass a callback.
class ScreenCapture {
 public:
  bool done() const { return done_; }
  // The pixels, RGB24, rows top to bottom; empty until done (and for a rectangle of no area).
  const Image& image() const { return image_; }
  Image TakeImage() { return std::move(image_); }
  ScreenRect rect() const { return rect_; }

 private:
  friend class RenderSystem;
  ScreenRect rect_;
  std::function<void(ScreenCapture&)> onDone_;
  Image image_;
  bool done_ = false;
};

// The rectangle a capture between two screen corners reads (screen pixels, y up): width
// bottomRight.x - topLeft.x and height topLeft.y - bottomRight.y, each rounded to the nearest
// integer with halves to the even one, then `correction` pixels trimmed from the left and bottom
// edges; the corner (topLeft.x + correction, bottomRight.y + correction) is rounded the same way.
// Sizes below zero read as zero.
ScreenRect CaptureRect(Vec2 screenTopLeft, Vec2 screenBottomRight, int correction = 0);

// Which frames reach the renderer. Every frame is recorded the same way whatever the policy (the
// drawers run, the sprites are sorted), so only the drawing itself is left out.
enum class DrawPolicy {
  EveryFrame,
  // A frame that would draw what the last drawn frame drew (the same cameras, draw lists, textures
  // and their pixels, clips and clear colours) is not drawn again: the picture is still there.
  WhenChanged,
  // Only frames whose picture is read: those with a screen capture. For headless runs that nobody
  // watches.
  WhenRead,
};

// Per-frame totals of the last frame drawn.
struct RenderFrameStats {
  int cameras = 0;
  int sprites = 0;  // world sprites drawn (once per camera that drew them)
  int batches = 0;
  int triangles = 0;
};

class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Not owned; it must outlive its use or be replaced. nullptr goes back to the built-in null
  // renderer (which follows the display's size).
  void SetRenderer(Renderer* renderer);
  Renderer& renderer() { return renderer_ != nullptr ? *renderer_ : nullRenderer_; }
  // The screen is cleared to this at the start of every frame, before any camera draws.
  Color screenClearColor = Color::Black();
  DrawPolicy drawPolicy = DrawPolicy::WhenChanged;
  // The next frame is drawn whatever the policy says (the window was exposed or resized, and what
  // it showed is lost).
  void RequestRedraw() { redrawRequested_ = true; }
  // Whether the last Render drew, so that there is a new picture to present.
  bool frameDrawn() const { return frameDrawn_; }

  // Other modules draw for cameras through drawers, called for every camera in drawing order.
  // Within a camera, drawers of negative order draw before the world sprites, the others after,
  // each in increasing order (then in the order they were added).
  using CameraDrawer = std::function<void(CameraView&)>;
  using DrawerId = int;
  DrawerId AddCameraDrawer(int order, CameraDrawer drawer);
  void RemoveCameraDrawer(DrawerId id);

  // Sorting layers for world sprites, back to front; "Default" is the only one unless set. A
  // sprite naming a layer not in the list draws as "Default", with one warning per name.
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  int SortingLayerIndex(std::string_view name);

  // Enabled cameras in drawing order: by depth, then by the order they were enabled in. Cameras
  // with a target texture draw before the screen's, so the screen shows this frame's picture.
  const std::vector<Camera*>& cameras();

  // Reads a screen rectangle (screen pixels, origin bottom-left) at the end of this frame, after
  // rendering: in the end-of-frame phase, after the end-of-frame timed steps. Parts off the screen
  // read as black.
  std::shared_ptr<ScreenCapture> RequestCapture(ScreenRect rect,
                                                std::function<void(ScreenCapture&)> onDone = {});
  // The rectangle between two world corners as `camera` sees them (see CaptureRect).
  std::shared_ptr<ScreenCapture> RequestCapture(const Camera& camera, Vec3 worldTopLeft,
                                                Vec3 worldBottomRight,
                                                std::function<void(ScreenCapture&)> onDone = {});
  // The whole screen.
  std::shared_ptr<ScreenCapture> RequestScreenCapture(std::function<void(ScreenCapture&)> onDone = {});

  // Records the frame and draws it as the policy says (the render phase calls this; tests and
  // tools may too). Anything an opaque quad over the whole screen hides is left out.
  void Render();
  const RenderFrameStats& lastFrame() const { return lastFrame_; }

  // Called by the components themselves.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  void AddSprite(SpriteRenderer& sprite);
  void RemoveSprite(SpriteRenderer& sprite);

 private:
  struct Drawer {
    DrawerId id;
    int order;
    CameraDrawer fn;
    bool removed = false;
  };
  struct SortedSprite {
    int layer;
    int order;
    float z;
    std::uint64_t sequence;
    SpriteRenderer* sprite;
  };

  void RecordCamera(Camera& camera, FrameRecord& frame);
  void Draw(FrameRecord& frame);
  void ServeCaptures();
  void InsertDrawer(Drawer drawer);

  World& world_;
  Renderer* renderer_ = nullptr;
  NullRenderer nullRenderer_;
  std::vector<Drawer> drawers_;
  std::vector<Drawer> pendingDrawers_;
  DrawerId nextDrawerId_ = 0;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<std::string> warnedLayers_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> drawing_;
  std::vector<const Camera*> warnedTargets_;
  std::uint64_t nextCameraOrder_ = 0;
  std::vector<SpriteRenderer*> sprites_;
  std::uint64_t nextSpriteSequence_ = 0;
  std::vector<SortedSprite> sorted_;
  std::vector<std::shared_ptr<ScreenCapture>> captures_;
  std::vector<std::shared_ptr<ScreenCapture>> serving_;
  FrameRecord recording_;  // this frame's
  FrameRecord drawn_;      // the last frame drawn
  int recordedSprites_ = 0;
  RenderFrameStats lastFrame_;
  World::HookId renderHook_ = -1;
  World::HookId captureHook_ = -1;
  bool rendering_ = false;
  bool warnedSize_ = false;
  bool redrawRequested_ = false;
  bool frameDrawn_ = false;
};

}  // namespace engine

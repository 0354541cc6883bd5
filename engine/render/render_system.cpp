/*
 * Turns the registered cameras, sprites and drawers into a picture in two steps. Render records
 * the cameras' draw lists into recording_, then sends that record to the renderer only if the
 * policy, a redraw request or a waiting capture calls for it; a drawn record is swapped into
 * drawn_, against which later frames are compared. Captures queue up until the end-of-frame hook,
 * which reads them back from the finished screen. Drawers may be added or removed while a frame is
 * being recorded: rendering_ marks that time, and Render applies the changes when it is done.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <utility>

#include "engine/display/display.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/rounding.h"

namespace engine {
namespace {

// Among cameras of equal depth the enable order decides, and AddCamera never gives the same one
// twice, so the unstable std::sort still yields one fixed order.
bool CameraDrawsFirst(const Camera* a, const Camera* b) {
  const bool aTarget = a->targetTexture != nullptr;
  const bool bTarget = b->targetTexture != nullptr;
  if (aTarget != bTarget) return aTarget;
  if (a->depth != b->depth) return a->depth < b->depth;
  return a->enableOrder() < b->enableOrder();
}

Rect IntersectRects(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

// With corners (10.5, 50) and (21, 20.5) and correction 1, the width 10.5 rounds to 10 and the
// height 29.5 to 30, the corner (11.5, 21.5) to (12, 22), and the trimmed size is 9x29. The sums
// are made in double so that float rounding does not create or hide a half.
ScreenRect CaptureRect(Vec2 screenTopLeft, Vec2 screenBottomRight, int correction) {
  const int w = text::RoundHalfToEvenToInt(static_cast<double>(screenBottomRight.x) - screenTopLeft.x);
  const int h = text::RoundHalfToEvenToInt(static_cast<double>(screenTopLeft.y) - screenBottomRight.y);
  ScreenRect rect;
  rect.x = text::RoundHalfToEvenToInt(static_cast<double>(screenTopLeft.x) + correction);
  rect.y = text::RoundHalfToEvenToInt(static_cast<double>(screenBottomRight.y) + correction);
  rect.width = std::max(0, w - correction);
  rect.height = std::max(0, h - correction);
  return rect;
}

RenderSystem::RenderSystem(World& world) : world_(world) {
  renderHook_ = world_.AddHook(Phase::Render, 0, [this] { Render(); });
  captureHook_ = world_.AddHook(Phase::EndOfFrame, 0, [this] { ServeCaptures(); });
}

// Both hooks call into this object, so they must be gone before it is; the world has to outlive
// it.
RenderSystem::~RenderSystem() {
  world_.RemoveHook(renderHook_);
  world_.RemoveHook(captureHook_);
}

void RenderSystem::SetRenderer(Renderer* renderer) { renderer_ = renderer; }

RenderSystem::DrawerId RenderSystem::AddCameraDrawer(int order, CameraDrawer drawer) {
  const DrawerId id = ++nextDrawerId_;
  Drawer entry{id, order, std::move(drawer)};
  // Kept sorted by order, then by when added; a drawer added while drawing waits for the next frame.
  if (rendering_) {
    // RecordCamera is walking drawers_ and may be inside one of its functions; inserting now could
    // move that function or shift the index. The id returned is already good for
    // RemoveCameraDrawer.
    pendingDrawers_.push_back(std::move(entry));
  } else {
    InsertDrawer(std::move(entry));
  }
  return id;
}

void RenderSystem::InsertDrawer(Drawer drawer) {
  // upper_bound lands after equal orders, which keeps the order of adding: a new 0 in -1, 0, 0, 5
  // goes just before the 5.
  auto at = std::upper_bound(drawers_.begin(), drawers_.end(), drawer.order,
                             [](int order, const Drawer& d) { return order < d.order; });
  drawers_.insert(at, std::move(drawer));
}

void RenderSystem::RemoveCameraDrawer(DrawerId id) {
  // Only marked here, because a drawer may remove itself while its function runs. RecordCamera
  // skips marked entries, and Render erases them at its end.
  for (auto& d : drawers_) {
    if (d.id == id) d.removed = true;
  }
  std::erase_if(pendingDrawers_, [id](const Drawer& d) { return d.id == id; });
  if (!rendering_) std::erase_if(drawers_, [](const Drawer& d) { return d.removed; });
}

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
  sortingLayers_ = std::move(names);
  // "Default" must be in the list whatever the caller passes: SortingLayerIndex falls back to it
  // by calling itself, which would not end without it.
  if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end()) {
    sortingLayers_.insert(sortingLayers_.begin(), "Default");
  }
}

int RenderSystem::SortingLayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  }
  if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
    warnedLayers_.emplace_back(name);
    log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawing it as 'Default'");
  }
  return SortingLayerIndex("Default");
}

const std::vector<Camera*>& RenderSystem::cameras() {
  // Depths are plain fields that may change at any time, so the order is made on every ask; a
  // few cameras sort in no time and std::sort allocates nothing.
  std::sort(cameras_.begin(), cameras_.end(), CameraDrawsFirst);
  return cameras_;
}

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  // A camera that was removed and is added again gets a new, higher number, so it then draws after
  // others of its depth.
  camera.enableOrder_ = ++nextCameraOrder_;
  cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::AddSprite(SpriteRenderer& sprite) {
  if (std::find(sprites_.begin(), sprites_.end(), &sprite) != sprites_.end()) return;
  sprite.sequence_ = ++nextSpriteSequence_;
  sprites_.push_back(&sprite);
}

void RenderSystem::RemoveSprite(SpriteRenderer& sprite) {
  auto it = std::find(sprites_.begin(), sprites_.end(), &sprite);
  if (it == sprites_.end()) return;
  *it = sprites_.back();  // the drawing order comes from the sequence, not from this list
  sprites_.pop_back();
}

std::shared_ptr<ScreenCapture> RenderSystem::RequestCapture(ScreenRect rect,
                                                            std::function<void(ScreenCapture&)> onDone) {
  auto capture = std::make_shared<ScreenCapture>();
  capture->rect_ = rect;
  capture->onDone_ = std::move(onDone);
  // The queue shares ownership, so a caller that only wants the callback may drop the returned
  // pointer.
  captures_.push_back(capture);
  return capture;
}

std::shared_ptr<ScreenCapture> RenderSystem::RequestCapture(const Camera& camera, Vec3 worldTopLeft,
                                                            Vec3 worldBottomRight,
                                                            std::function<void(ScreenCapture&)> onDone) {
  // The corners are projected at once, so moving the camera after this call does not move the
  // rectangle.
  const Vec3 topLeft = camera.WorldToScreenPoint(worldTopLeft);
  const Vec3 bottomRight = camera.WorldToScreenPoint(worldBottomRight);
  return RequestCapture(CaptureRect(topLeft.xy(), bottomRight.xy()), std::move(onDone));
}

std::shared_ptr<ScreenCapture> RenderSystem::RequestScreenCapture(
    std::function<void(ScreenCapture&)> onDone) {
  Renderer& r = renderer();
  return RequestCapture(ScreenRect{0, 0, r.OutputWidth(), r.OutputHeight()}, std::move(onDone));
}

void RenderSystem::Render() {
  Renderer& r = renderer();
  if (!warnedSize_ && (r.OutputWidth() != Screen::width() || r.OutputHeight() != Screen::height())) {
    warnedSize_ = true;
    log::Warning("The renderer draws " + std::to_string(r.OutputWidth()) + "x" +
                 std::to_string(r.OutputHeight()) + " pixels but the display is " +
                 std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
                 "; cameras follow the display");
  }
  rendering_ = true;
  recording_.Reset();
  recording_.renderer = &r;
  recording_.width = r.OutputWidth();
  recording_.height = r.OutputHeight();
  recording_.clearColor = screenClearColor;
  recording_.qualityLevel = Display::Current().QualityLevel();
  recordedSprites_ = 0;
  // A copy, because a drawer that enables or disables a camera, or asks for cameras(), changes or
  // reorders cameras_ during the loop.
  drawing_ = cameras();
  for (Camera* camera : drawing_) {
    if (camera->isActiveAndEnabled()) RecordCamera(*camera, recording_);
  }
  drawing_.clear();
  // Must come before SameAs, which compares the texture stamps made here.
  recording_.Finish();

  // These two force a draw under all policies; WhenRead adds no reason of its own, so it draws for
  // nothing else.
  bool draw = redrawRequested_ || !captures_.empty();
  if (drawPolicy == DrawPolicy::EveryFrame) draw = true;
  if (drawPolicy == DrawPolicy::WhenChanged && !draw) draw = !recording_.SameAs(drawn_);
  frameDrawn_ = draw;
  if (draw) {
    redrawRequested_ = false;
    Draw(recording_);
    // Taken before the swap, after which recording_ holds the older frame.
    lastFrame_ = {static_cast<int>(recording_.cameras().size()), recordedSprites_, r.stats().batches,
                  r.stats().triangles};
    // Only a drawn frame becomes the reference, so a run of skipped frames is still compared with
    // the picture last drawn.
    std::swap(recording_, drawn_);
  } else {
    r.ReleaseUnused();
  }
  // Comparing needs only ids and versions, so neither record has to keep textures alive between
  // frames.
  recording_.ReleaseTextures();
  drawn_.ReleaseTextures();
  rendering_ = false;
  std::erase_if(drawers_, [](const Drawer& d) { return d.removed; });
  for (auto& d : pendingDrawers_) InsertDrawer(std::move(d));
  pendingDrawers_.clear();
}

void RenderSystem::Draw(FrameRecord& frame) {
  Renderer& r = renderer();
  r.BeginFrame(screenClearColor);
  for (CameraRecord& camera : frame.cameras()) {
    // A camera whose target is refused is skipped whole; otherwise its clear and triangles would
    // land in the previous camera's target.
    if (camera.hidden || !r.SetTarget(camera.target.get())) continue;
    if (camera.clears) r.Clear(camera.clearColor, camera.whole ? std::nullopt : std::optional(camera.pixels));
    if (!camera.list.Empty()) r.Draw(camera.list);
  }
  r.EndFrame();
}

void RenderSystem::RecordCamera(Camera& camera, FrameRecord& frame) {
  TexturePtr target;
  if (camera.targetTexture) {
    if (!camera.targetTexture->isRenderTarget()) {
      if (std::find(warnedTargets_.begin(), warnedTargets_.end(), &camera) == warnedTargets_.end()) {
        warnedTargets_.push_back(&camera);
        log::Warning("Camera '" + camera.object().name() +
                     "' has a target texture that is not a render target; it draws nothing");
      }
      return;
    }
    target = camera.targetTexture;
  }

  const int tw = camera.targetWidth();
  const int th = camera.targetHeight();
  // Flips y: in a target 600 high, the lower half (y 0, height 300, y up) becomes y = 600 - (0 +
  // 300) = 300.
  const Rect viewport = ScreenToDrawRect(camera.pixelRect(), static_cast<float>(th));
  const PixelRect pixels = ClipPixels(viewport);
  if (pixels.width <= 0 || pixels.height <= 0) return;
  const bool whole = pixels == PixelRect{0, 0, tw, th};

  CameraRecord& record = frame.AddCamera();
  // The id is read before the next line moves the pointer away.
  record.targetId = target ? target->id() : 0;
  record.target = std::move(target);
  record.pixels = pixels;
  record.whole = whole;
  record.clears = camera.clearFlags == CameraClearFlags::SolidColor;
  record.clearColor = camera.backgroundColor;
  DrawList& list = record.list;
  // The view refers to the record's own list, so drawers and sprites append to one sequence, and
  // the order of the steps below is the order from back to front.
  CameraView view{camera, list, record.keepAlive, viewport, tw, th, camera.DrawTransform()};
  std::size_t next = 0;
  // drawers_ is sorted, so the negative orders come first; `next` stays where they end, and the
  // loop after the sprites goes on from there.
  for (; next < drawers_.size() && drawers_[next].order < 0; ++next) {
    if (!drawers_[next].removed) drawers_[next].fn(view);
  }

  sorted_.clear();
  for (SpriteRenderer* sprite : sprites_) {
    if (camera.CullsLayer(sprite->object().layer)) continue;
    sorted_.push_back({SortingLayerIndex(sprite->sortingLayerName), sprite->sortingOrder,
                       sprite->transform().position().z, sprite->sequence_, sprite});
  }
  // The sequence is unique to each sprite, so no two compare equal and the result does not vary
  // from frame to frame, which would look like a change to SameAs.
  std::sort(sorted_.begin(), sorted_.end(), [](const SortedSprite& a, const SortedSprite& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.sequence < b.sequence;
  });
  for (const auto& s : sorted_) {
    // A sprite that gives back no texture is not counted. The others' textures are held because
    // the list is drawn only after all cameras are recorded.
    if (TexturePtr texture = s.sprite->AppendTo(list, view.worldToDraw)) {
      record.keepAlive.push_back(std::move(texture));
      ++recordedSprites_;
    }
  }

  for (; next < drawers_.size(); ++next) {
    if (!drawers_[next].removed) drawers_[next].fn(view);
  }

  // Done last so that it reaches what drawers and sprites added alike. A batch without a clip gets
  // the viewport; one with a clip is narrowed: x 300..500 in a viewport of 0..400 becomes
  // 300..400.
  if (!whole) {
    for (auto& batch : list.batches) batch.clip = IntersectRects(batch.clip.value_or(viewport), viewport);
  }
}

void RenderSystem::ServeCaptures() {
  if (captures_.empty()) return;
  // Asked for after this frame was recorded, and it was not drawn: the picture is drawn now.
  if (!frameDrawn_) Render();
  // Swapped out first, so a capture requested from a callback waits in captures_ for the next
  // serving instead of growing the list being walked.
  serving_.swap(captures_);
  Renderer& r = renderer();
  for (auto& capture : serving_) {
    const ScreenRect rect = capture->rect_;
    if (rect.width <= 0 || rect.height <= 0) {
      log::Warning("Screen capture of an empty rectangle (" + std::to_string(rect.width) + "x" +
                   std::to_string(rect.height) + ")");
      capture->image_ = Image();
    } else {
      capture->image_ = r.ReadPixels(ToDrawRect(rect, r.OutputHeight()), PixelFormat::RGB24);
    }
    // Set before the callback, which can then see done() as true and take the image.
    capture->done_ = true;
    if (capture->onDone_) {
      // Moved out so that the function is destroyed after its call; one that holds its own
      // capture's shared pointer would otherwise keep it alive for good.
      auto onDone = std::move(capture->onDone_);
      onDone(*capture);
    }
  }
  serving_.clear();
}

}  // namespace engine

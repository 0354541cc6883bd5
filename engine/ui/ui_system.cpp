/*
 * Serves a world's UI from hooks it registers itself: one turns touch events into messages such as
 * OnPress, OnDrag and OnClick, one places anchored widgets, and a camera drawer turns the widget
 * tree into triangles. A touch goes from HandleEvent to RaycastAt, which gathers colliders, tests
 * them with Contains and ranks them with HitDepth. Drawing goes from Draw to Collect, which fills
 * items_ and clips_, then through a sort to Emit. Both paths rank by panel depth, then widget
 * depth, and share one alpha limit, so a change to one needs a matching change to the other.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text_render/text_outline.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// Compared with <=, in HitDepth for touches and in Collect for drawing, so a widget too faint to
// be drawn takes no touches either.
constexpr float kVisibleAlpha = 0.001f;

// Reads points[0] before the loop, so count must be at least 1. The corners may come in any order,
// as they do once a panel is turned or mirrored.
Rect Bounds(const Vec2* points, std::size_t count) {
  float x0 = points[0].x;
  float y0 = points[0].y;
  float x1 = x0;
  float y1 = y0;
  for (std::size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    y0 = std::min(y0, points[i].y);
    x1 = std::max(x1, points[i].x);
    y1 = std::max(y1, points[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give size 0, not a negative one: x ranges 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0. An empty result stays empty when it is intersected again, as nested
// clips need.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Edges count, so rectangles that only touch overlap, and so does one of zero width lying inside
// the other. Emit therefore tests for an empty clip separately.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The alpha of an object as its widgets and panels and those above it multiply it.
float ChainAlpha(const Object& object) {
  float a = 1;
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* w = FindWidget(*o)) a *= w->alpha();
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha();
  }
  return a;
}

// Where a hit on `object` sits among the others (panel depth, then widget depth), and whether it
// can take the touch at all: a collider whose widgets are all invisible, or whose point is
// clipped away by a panel, takes none.
bool HitDepth(Object& object, Vec3 point, int& panelDepth, int& widgetDepth) {
  // A switched-off panel draws nothing, so nothing of it takes touches either.
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* p = o->GetComponent<UIPanel>(); p != nullptr && !p->enabled()) return false;
  }
  // No panel above is allowed: nothing clips the point then, and the panel depth falls back to 0,
  // the value Draw starts its walk with.
  UIPanel* panel = UIPanel::Find(object);
  if (panel != nullptr && !panel->IsVisible(point)) return false;
  if (UIWidget* w = FindWidget(object)) {
    if (w->finalAlpha() <= kVisibleAlpha) return false;
    panelDepth = panel != nullptr ? panel->depth() : 0;
    widgetDepth = w->depth();
    return true;
  }
  // A collider without a widget of its own stands for the widgets below it: the topmost visible.
  bool anyWidget = false;
  bool anyVisible = false;
  for (UIWidget* w : object.GetComponentsInChildren<UIWidget>()) {
    if (!w->isActiveAndEnabled()) continue;
    // Set before the alpha test, to tell "has widgets, all invisible" (no hit) from "has no active
    // widget" (decided by ChainAlpha below).
    anyWidget = true;
    if (w->finalAlpha() <= kVisibleAlpha) continue;
    const UIPanel* p = w->panel();
    const int pd = p != nullptr ? p->depth() : 0;
    // The first visible widget is taken whatever its depths, since the outputs hold only the
    // caller's start values until then. Later ones must be strictly higher: panel 2, widget 0
    // beats panel 1, widget 9.
    if (!anyVisible || pd > panelDepth || (pd == panelDepth && w->depth() > widgetDepth)) {
      panelDepth = pd;
      widgetDepth = w->depth();
    }
    anyVisible = true;
  }
  if (anyWidget) return anyVisible;
  if (ChainAlpha(object) <= kVisibleAlpha) return false;
  panelDepth = panel != nullptr ? panel->depth() : 0;
  widgetDepth = INT_MIN;  // under every widget of its panel
  return true;
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {
  world_.Service<Input>();
  // Touches are raycast through the cameras, so these must be brought up to date first.
  inputHook_ = world_.AddHook(Phase::Input, kInputHookOrder, [this] {
    SyncCameras();
    ProcessTouches();
  });
  // After the late work has moved things, anchored widgets follow them and the screen; cameras follow
  // their roots before the render phase computes their projections.
  lateHook_ = world_.AddHook(Phase::LateUpdate, 1000, [this] {
    UpdateAnchors();
    SyncCameras();
  });
  drawerId_ = world_.Service<RenderSystem>().AddCameraDrawer(
      kDrawerOrder, [this](CameraView& view) { DrawForCamera(view); });
}

// The callbacks capture this, so they must be gone before the object is. The render system is only
// looked up, as it may no longer exist at teardown.
UISystem::~UISystem() {
  world_.RemoveHook(inputHook_);
  world_.RemoveHook(lateHook_);
  if (auto* render = world_.FindService<RenderSystem>()) render->RemoveCameraDrawer(drawerId_);
}

UISystem* UISystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Service<UISystem>() : nullptr;
}

// ---- registration ----

void UISystem::AddRoot(UIRoot& root) {
  // A root listed twice would have its whole tree drawn twice.
  if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) roots_.push_back(&root);
}

// The list holds plain pointers, so a root must be taken out before it is destroyed. Removing one
// that is not listed does nothing.
void UISystem::RemoveRoot(UIRoot& root) { std::erase(roots_, &root); }

void UISystem::AddCamera(UICamera& camera) {
  // The place in this list matters: camerasByEventOrder uses it to break ties between equal
  // depths.
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void UISystem::RemoveCamera(UICamera& camera) { std::erase(cameras_, &camera); }

// Hands out one shared buffer that each call refills, so a caller must not keep the reference, or
// loop over it, across another call.
const std::vector<UICamera*>& UISystem::camerasByEventOrder() const {
  // The reverse of the drawing order (depth, then the order they were enabled in).
  eventOrder_.assign(cameras_.rbegin(), cameras_.rend());
  // The sort must be stable to keep the reversed order among equals: A (depth 0), B (1), C (0)
  // reverse to C, B, A and sort to B, C, A.
  std::stable_sort(eventOrder_.begin(), eventOrder_.end(),
                   [](const UICamera* a, const UICamera* b) { return a->depth() > b->depth(); });
  return eventOrder_;
}

void UISystem::SyncCameras() {
  // Called for its side effect: fetching the camera also makes it follow its root.
  for (UICamera* camera : cameras_) camera->cachedCamera();
}

// Stays with the camera of the latest hit while that is enabled, then falls back to the front one;
// null when none is registered. The cast is unchecked, so current_ must only ever be given a
// UICamera.
UICamera* UISystem::current() const {
  if (auto* c = static_cast<UICamera*>(current_.Get()); c != nullptr && c->isActiveAndEnabled()) return c;
  const auto& cameras = camerasByEventOrder();
  return cameras.empty() ? nullptr : cameras.front();
}

// Makes no entry, unlike the lookup in HandleEvent: a finger without any event yet gives null. A
// lifted finger keeps its entry, with its pressed, dragged and current objects cleared.
UITouch* UISystem::FindTouch(int id) {
  auto it = touches_.find(id);
  return it != touches_.end() ? &it->second : nullptr;
}

// ---- raycasts ----

void UISystem::CollectColliders(const Object& object, std::uint32_t layers,
                                std::vector<Component*>& out) const {
  if (!object.activeSelf() || object.destroying()) return;
  // The mask test sits in the loop condition, so it skips only this object's own colliders.
  // Children are still visited, since they may be on other layers.
  for (int i = 0; (layers & LayerMask(object.layer)) != 0 && i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (!c.isActiveAndEnabled()) continue;
    if (dynamic_cast<Collider2D*>(&c) != nullptr || dynamic_cast<BoxCollider*>(&c) != nullptr)
      out.push_back(&c);
  }
  object.ForEachChild([&](const Object& child) { CollectColliders(child, layers, out); });
}

bool UISystem::Contains(Component& collider, Vec3 worldPoint) const {
  const Transform& t = collider.transform();
  const Vec3 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;  // scaled to nothing: no extent
  // Moves the point into the collider's plane, so that only x and y decide. The inverse transform
  // then takes care of position, rotation and scale, and the shapes are tested in local units.
  worldPoint.z = t.position().z;
  const Vec3 p = t.InverseTransformPoint(worldPoint);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    return std::abs(p.x - box->center.x) <= box->size.x / 2 &&
           std::abs(p.y - box->center.y) <= box->size.y / 2;
  }
  const auto* shape = dynamic_cast<const Collider2D*>(&collider);
  if (shape == nullptr) return false;
  Collider2D::Outline outline;
  // Borrows the scratch buffer to reuse its memory. The swap at the end gives it back, so no
  // return may be added in between.
  outline.points.swap(outline_);
  shape->GetOutline(outline);
  bool inside = false;
  if (outline.circle) {
    inside = !outline.points.empty() && (Vec2{p.x, p.y} - outline.points[0]).Length() <= outline.radius;
  } else if (outline.points.size() >= 3) {
    // Even-odd crossings of a ray to +x; points on a box's edge count as inside.
    const auto& pts = outline.points;
    float x0 = pts[0].x;
    float x1 = x0;
    float y0 = pts[0].y;
    float y1 = y0;
    for (const Vec2 q : pts) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    // The bounds reject most far points cheaply and settle the rectangle case on their own.
    if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) {
      // An axis-aligned rectangle (a box) is its bounds, edges included.
      bool rectangle = pts.size() == 4;
      // Exact float comparison works because the bounds were copied from these same points. A
      // turned box fails it and goes through the crossing test.
      for (const Vec2 q : pts) rectangle = rectangle && (q.x == x0 || q.x == x1) && (q.y == y0 || q.y == y1);
      inside = rectangle;
      // Each edge crossed to the right of the point flips the result. For the triangle (0,0),
      // (4,0), (0,4) and the point (1,1), only the slanted edge counts, at x = 3, so the point is
      // inside. Level edges fail the first condition, which also keeps the division from being by
      // zero.
      for (std::size_t i = 0, j = pts.size() - 1; !rectangle && i < pts.size(); j = i++) {
        const Vec2 a = pts[i];
        const Vec2 b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
          inside = !inside;
      }
    }
  }
  outline_.swap(outline.points);
  return inside;
}

std::optional<UIRaycastHit> UISystem::RaycastAt(const UICamera& uiCamera, Vec2 screenPoint) const {
  if (!uiCamera.isActiveAndEnabled()) return std::nullopt;
  const Camera* camera = uiCamera.cachedCamera();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return std::nullopt;
  if (!camera->pixelRect().Contains(screenPoint)) return std::nullopt;
  // The z of this point is never used: Contains, HitDepth and the hit itself each put in the
  // collider's own z.
  const Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});

  // A layer takes touches only if the camera draws it and also receives events for it.
  const std::uint32_t layers = camera->cullingMask & uiCamera.eventReceiverMask;
  colliders_.clear();
  for (int s = 0; s < world_.sceneCount(); ++s) {
    const Scene& scene = world_.scene(s);
    for (int r = 0; r < scene.rootCount(); ++r) CollectColliders(scene.root(r), layers, colliders_);
  }
  Component* best = nullptr;
  int bestPanel = 0;
  int bestWidget = 0;
  for (Component* collider : colliders_) {
    Object& object = collider->object();
    if (!Contains(*collider, world)) continue;
    int panelDepth = 0;
    int widgetDepth = 0;
    if (!HitDepth(object, {world.x, world.y, object.transform().position().z}, panelDepth, widgetDepth))
      continue;
    // Ties go to the later in hierarchy order, which is drawn on top.
    if (best == nullptr || panelDepth > bestPanel || (panelDepth == bestPanel && widgetDepth >= bestWidget)) {
      best = collider;
      bestPanel = panelDepth;
      bestWidget = widgetDepth;
    }
  }
  // Emptied at once so that no collider pointers outlive the call; the memory stays for the next
  // one.
  colliders_.clear();
  if (best == nullptr) return std::nullopt;
  UIRaycastHit hit;
  hit.object = &best->object();
  hit.collider = best;
  hit.point = {world.x, world.y, best->transform().position().z};
  hit.camera = Handle<Component>(const_cast<UICamera*>(&uiCamera));
  return hit;
}

std::optional<UIRaycastHit> UISystem::RaycastAt(Vec2 screenPoint) const {
  // The first camera that hits anything wins, so a camera further down is asked only where those
  // above it miss.
  for (UICamera* camera : camerasByEventOrder()) {
    if (auto hit = RaycastAt(*camera, screenPoint)) return hit;
  }
  return std::nullopt;
}

// Records what it finds, unlike RaycastAt. A miss clears hovered_ and lastHit_ but leaves current_
// and lastWorldPosition_ as they were.
bool UISystem::Raycast(Vec2 screenPoint) {
  auto hit = RaycastAt(screenPoint);
  hovered_ = hit ? hit->object : Handle<Object>();
  lastHit_ = hit ? *hit : UIRaycastHit{};
  if (hit) {
    current_ = hit->camera;
    lastWorldPosition_ = hit->point;
  }
  return hit.has_value();
}

// ---- touches ----

void UISystem::Notify(Object* target, std::string_view message, const MessageArg& arg) {
  // Callers pass in what a handle yields, which may be null; the message is then dropped.
  if (target != nullptr) SendMessage(*target, message, arg, SendMessageOptions::DontRequireReceiver);
}

void UISystem::ProcessTouches() {
  Input& input = world_.Service<Input>();
  // Handlers only queue new input, so the frame's events stay as they are while they run.
  for (const TouchEvent& event : input.touchEvents()) HandleEvent(event);
  // Null outside event handling, which is how SetDraggable knows that no touch is in progress.
  currentTouch_ = nullptr;
}

// Takes one event through its finger's state: hover changes first, then press, movement or
// release. The shared touch fields are set before the first message goes out, so handlers that ask
// for the current touch or hovered object see this event's.
void UISystem::HandleEvent(const TouchEvent& event) {
  // The first event of a finger makes its entry. A std::map keeps the addresses of its elements
  // when others are added, so this reference and currentTouch_ stay valid.
  UITouch& touch = touches_[event.fingerId];
  touch.id = event.fingerId;
  currentTouch_ = &touch;
  currentTouchId_ = event.fingerId;
  lastTouchPosition_ = event.position;

  const auto hit = RaycastAt(event.position);
  hovered_ = hit ? hit->object : Handle<Object>();
  lastHit_ = hit ? *hit : UIRaycastHit{};
  if (hit) current_ = hit->camera;
  // On a miss this is still the last camera hit, or the front one, so the world position and
  // thresholds remain available over empty space.
  const UICamera* camera = current();
  if (camera != nullptr)
    lastWorldPosition_ = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
  // The finger enters and leaves what lies under it, pressed or not.
  const Handle<Object> before = event.phase == TouchPhase::Began ? Handle<Object>() : touch.current;
  touch.current = hovered_;
  if (!(before == touch.current)) {
    Notify(before.Get(), "OnHover", false);
    Notify(touch.current.Get(), "OnHover", true);
  }

  const bool mouse = event.fingerId == Input::kMouseTouchId;
  // Without a camera both thresholds are 0, so the slightest movement starts a drag and rules out
  // a click.
  const float dragThreshold =
      camera == nullptr ? 0 : (mouse ? camera->mouseDragThreshold : camera->touchDragThreshold);
  const float clickThreshold =
      camera == nullptr ? 0 : (mouse ? camera->mouseClickThreshold : camera->touchClickThreshold);

  if (event.phase == TouchPhase::Began) {
    touch.position = touch.lastPosition = event.position;
    touch.delta = touch.totalDelta = {};
    touch.pressed = touch.dragged = hovered_;
    touch.pressStarted = true;
    touch.dragStarted = false;
    touch.clickNotification = true;
    // Sent once the press state is complete, because the handler may call SetDraggable, which
    // replaces pressed and dragged.
    Notify(touch.pressed.Get(), "OnPress", true);
    return;
  }

  if (event.position != touch.position) {
    touch.lastPosition = touch.position;
    touch.position = event.position;
    touch.delta = touch.position - touch.lastPosition;
    touch.totalDelta += touch.delta;
    // totalDelta is the straight offset from the press, not the path length: 30 right and 30 back
    // gives 0. The click stays ruled out all the same, as the flag is set again only by the next
    // press.
    if (touch.totalDelta.Length() > clickThreshold) touch.clickNotification = false;
    if (touch.pressStarted && touch.dragged.Get() != nullptr) {
      // With a threshold of 10 and two steps of 6 to the right, the first sends nothing and the
      // second sends OnDragStart, then OnDrag with 12.
      if (!touch.dragStarted && touch.totalDelta.Length() > dragThreshold) {
        touch.dragStarted = true;
        Notify(touch.dragged.Get(), "OnDragStart");
        // The first drag carries the whole way the touch went while it was below the threshold.
        touch.delta = touch.totalDelta;
      }
      // Reads touch.dragged afresh, as the OnDragStart handler may have handed the touch to
      // another object.
      if (touch.dragStarted) Notify(touch.dragged.Get(), "OnDrag", touch.delta);
    }
  }
  // Any phase but Began and Moved ends the touch. The movement above has been handled by then, so
  // a release at a new place still sends its last OnDrag.
  if (event.phase == TouchPhase::Moved) return;

  // Released (or cancelled).
  Object* pressed = touch.pressed.Get();
  // A click needs a proper end, not a cancel, a touch that stayed within the threshold, and the
  // finger still over the object it pressed. Worked out before the flags it reads are cleared.
  const bool click = event.phase == TouchPhase::Ended && touch.clickNotification && pressed != nullptr &&
                     touch.pressed == touch.current;
  touch.pressStarted = false;
  touch.dragStarted = false;
  touch.clickNotification = false;
  Notify(pressed, "OnPress", false);
  if (click) {
    Notify(pressed, "OnClick");
    const double now = world_.clock().unscaledTime;
    if (touch.lastClicked == touch.pressed && touch.lastClickTime >= 0 &&
        now - touch.lastClickTime < UICamera::kDoubleClickSeconds) {
      Notify(touch.pressed.Get(), "OnDoubleClick");
      // Forgetting the object makes the count start over: three quick clicks send OnClick three
      // times but OnDoubleClick only once, on the second.
      touch.lastClicked = Handle<Object>();
    } else {
      touch.lastClicked = touch.pressed;
      touch.lastClickTime = now;
    }
  }
  touch.pressed = Handle<Object>();
  touch.dragged = Handle<Object>();
  // A lifted finger is over nothing.
  Notify(touch.current.Get(), "OnHover", false);
  // A mouse that stays where it was thus gets OnHover true again with its next event.
  touch.current = Handle<Object>();
}

// Hands the touch in progress to `target` as though the drag had already begun: it gets no
// OnDragStart, its OnDrag messages skip the threshold, and the release sends OnPress false to it.
void UISystem::SetDraggable(Object& target) {
  UITouch* touch = currentTouch_;
  if (touch == nullptr) {
    log::Warning("SetDraggable('" + target.name() + "') outside the handling of a touch does nothing");
    return;
  }
  Notify(hovered_.Get(), "OnPress", false);
  touch->current = &target;
  touch->pressed = &target;
  touch->dragged = &target;
  touch->pressStarted = true;
  touch->dragStarted = true;
  const Vec3 local = target.transform().localPosition();
  // Holds the target's local position until the next movement overwrites it, so its OnPress
  // handler can read it from the current touch.
  touch->delta = {local.x, local.y};
  Notify(&target, "OnPress", true);
}

// ---- drawing ----

void UISystem::DrawForCamera(CameraView& view) {
  if (view.camera.kind != CameraKind::UI) return;
  Draw(view.camera, view.worldToDraw, view.viewport, view.drawList, &view.keepAlive);
}

void UISystem::Draw(const Camera& camera, DrawList& list, std::vector<TexturePtr>* keepAlive) {
  // Outside the frame the camera may not follow its root yet.
  if (const auto* uiCamera = camera.object().GetComponent<UICamera>()) uiCamera->cachedCamera();
  // Read after the sync above, which may change the camera.
  const Rect viewport = ScreenToDrawRect(camera.pixelRect(), static_cast<float>(camera.targetHeight()));
  Draw(camera, camera.DrawTransform(), viewport, list, keepAlive);
}

void UISystem::Draw(const Camera& camera, const WorldToDraw& toDraw, const Rect& viewport, DrawList& list,
                    std::vector<TexturePtr>* keepAlive) {
  items_.clear();
  clips_.clear();
  walkOrder_ = 0;
  panelCount_ = 0;
  for (UIRoot* root : roots_) {
    Object& object = root->object();
    // A root inside another root is drawn with it.
    if (object.parent() != nullptr && UIRoot::Find(*object.parent()) != nullptr) continue;
    // Starts at full alpha, panel depth 0 and no clip. Order 0 stands for "in no panel"; panels
    // count from 1, so loose widgets come before those of panels at depth 0.
    Collect(object, WalkState{1, 0, 0, -1}, camera, toDraw);
  }
  // panelOrder comes before widgetDepth so that panels of equal depth never interleave: a widget
  // of depth 5 in the first lies under one of depth 0 in the second. The walk order differs for
  // each item, so no two compare equal and an unstable sort will do.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.panelOrder != b.panelOrder) return a.panelOrder < b.panelOrder;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
    return a.order < b.order;
  });
  lastWidgetCount_ = 0;
  for (const DrawItem& item : items_) Emit(item, toDraw, viewport, list, keepAlive);
  items_.clear();
}

// `state` is passed by value, so what an object changes reaches its children but not its siblings.
void UISystem::Collect(Object& object, WalkState state, const Camera& camera, const WorldToDraw& toDraw) {
  if (!object.activeSelf() || object.destroying()) return;
  if (UIPanel* panel = object.GetComponent<UIPanel>()) {
    if (!panel->enabled()) return;  // a switched-off panel draws nothing of its own
    state.alpha *= panel->alpha();
    state.panelDepth = panel->depth();
    state.panelOrder = ++panelCount_;
    if (panel->hasClipping()) {
      Vec2 corners[4];
      const auto world = panel->worldCorners();
      // Clips are upright rectangles, so a turned panel clips to the bounds of its corners.
      for (int i = 0; i < 4; ++i) corners[i] = toDraw(world[static_cast<std::size_t>(i)]);
      Rect clip = Bounds(corners, 4);
      // Nested panels can only narrow the clip, never widen it.
      if (state.clip >= 0) clip = Intersect(clips_[static_cast<std::size_t>(state.clip)], clip);
      clips_.push_back(clip);
      state.clip = static_cast<int>(clips_.size()) - 1;
    }
  }
  const UIWidget* first = nullptr;
  const bool drawn = !camera.CullsLayer(object.layer);
  for (int i = 0; i < object.componentCount(); ++i) {
    auto* widget = dynamic_cast<UIWidget*>(&object.component(i));
    if (widget == nullptr) continue;
    // The first widget passes its alpha on to the children even when it is disabled or its layer
    // is not drawn. Further widgets on the object affect only themselves.
    if (first == nullptr) first = widget;
    if (!drawn || !widget->isActiveAndEnabled()) continue;
    const float alpha = state.alpha * widget->alpha();
    if (alpha <= kVisibleAlpha) continue;
    items_.push_back(
        {widget, state.panelDepth, state.panelOrder, widget->depth(), walkOrder_++, alpha, state.clip});
  }
  // Done after the loop, or the object's own widgets would count the first one's alpha as well.
  // With 0.5 from above and 0.5 here, the widget is drawn at 0.25 and its children start from
  // 0.25.
  if (first != nullptr) state.alpha *= first->alpha();
  if (state.alpha <= kVisibleAlpha) return;  // nothing below can show
  object.ForEachChild([&](Object& child) { Collect(child, state, camera, toDraw); });
}

void UISystem::Emit(const DrawItem& item, const WorldToDraw& toDraw, const Rect& viewport, DrawList& list,
                    std::vector<TexturePtr>* keepAlive) {
  geometry_.Clear();
  TexturePtr texture = item.widget->OnFill(geometry_);
  if (!texture || geometry_.verts.empty() || geometry_.indices.empty()) return;

  // Local space maps to draw pixels by one affine map, so three points give it.
  const Transform& t = item.widget->transform();
  // With origin (100, 50), axisX (2, 0) and axisY (0, -2), the local point (10, 5) lands at (120,
  // 40).
  const Vec2 origin = toDraw(t.TransformPoint({0, 0, 0}));
  const Vec2 axisX = toDraw(t.TransformPoint({1, 0, 0})) - origin;
  const Vec2 axisY = toDraw(t.TransformPoint({0, 1, 0})) - origin;
  Color color = item.widget->color();
  // item.alpha already includes the widget's own alpha, so it replaces the colour's instead of
  // multiplying it.
  color.a = item.alpha;

  vertices_.clear();
  for (const auto& v : geometry_.verts) {
    vertices_.push_back({origin + axisX * v.position.x + axisY * v.position.y, v.uv, color});
  }
  float x0 = vertices_[0].position.x;
  float y0 = vertices_[0].position.y;
  float x1 = x0;
  float y1 = y0;
  for (const auto& v : vertices_) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  const Rect bounds{x0, y0, x1 - x0, y1 - y0};
  std::optional<Rect> clip;
  // A widget under no clipping panel is passed on without a clip and only tested against the
  // viewport.
  if (item.clip >= 0) clip = Intersect(clips_[static_cast<std::size_t>(item.clip)], viewport);
  // Wholly outside what can show: nothing to add.
  if (!Overlaps(bounds, clip.value_or(viewport)) || (clip && (clip->width <= 0 || clip->height <= 0))) return;

  list.AddTriangles(texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                    geometry_.indices.data(), static_cast<int>(geometry_.indices.size()), clip);
  // Counts only what reached the list; widgets without geometry or out of view have returned by
  // now.
  ++lastWidgetCount_;
  // The list was given a bare pointer, so someone must hold the texture until the list is drawn.
  // Without `keepAlive` that falls to the caller.
  if (keepAlive != nullptr) keepAlive->push_back(std::move(texture));
}

// ---- resources ----

std::shared_ptr<const TextureAtlas> UISystem::LoadAtlas(const std::string& folder) {
  std::erase_if(atlases_, [](const auto& entry) { return entry.second.expired(); });
  auto& slot = atlases_[folder];
  std::shared_ptr<const TextureAtlas> atlas = slot.lock();
  // Reached on first use and again once the last holder has let go. If loading yields null, the
  // slot stays empty and the next call tries again.
  if (!atlas) {
    atlas = TextureAtlas::Load(folder);
    slot = atlas;
  }
  return atlas;
}

TexturePtr UISystem::LabelTexture(Font& font, std::string_view text, int maxWidth, TextAlign align,
                                  int outlineWidth, Pixel outlineColor) {
  // The text goes last, so line breaks inside it cannot be mistaken for the ones between fields.
  std::string key = font.Path();
  key += '\n';
  key += std::to_string(font.PixelSize());
  key += '\n';
  key += std::to_string(maxWidth);
  key += '\n';
  key += std::to_string(static_cast<int>(align));
  key += '\n';
  // The colour is part of the key only when there is an outline, so plain labels share a picture
  // whatever colour they name. Width 2 in opaque black adds "2,0,0,0,255".
  if (outlineWidth > 0) {
    key += std::to_string(outlineWidth);
    for (std::uint8_t channel : {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a}) {
      key += ',';
      key += std::to_string(channel);
    }
  }
  key += '\n';
  key.append(text);
  if (auto it = labelTextures_.find(key); it != labelTextures_.end()) {
    // An entry can outlive its picture; the text is then rendered again and the entry overwritten
    // below.
    if (auto texture = it->second.lock()) return texture;
  }
  Image image = font.Render(text, Pixel{255, 255, 255, 255}, maxWidth, align);
  if (image.Empty()) return nullptr;
  if (outlineWidth > 0) image = OutlineText(image, outlineColor, outlineWidth);
  auto texture = Texture::Create(std::move(image), "label");
  // Pictures no label holds any more are forgotten now and then, so the table stays small.
  if (labelTextures_.size() >= pruneAt_) {
    std::erase_if(labelTextures_, [](const auto& entry) { return entry.second.expired(); });
    // Waiting until the table doubles keeps the sweeps rare: 40 survivors put the next one at 80
    // entries, 10 put it at the minimum of 64.
    pruneAt_ = std::max<std::size_t>(64, labelTextures_.size() * 2);
  }
  labelTextures_[std::move(key)] = texture;
  return texture;
}

}  // namespace engine

#pragma once
// The UI camera turns touches into "OnPress", "OnClick" and "OnDrag" messages to what they hit:
// it raycasts the 2D colliders it sees, topmost widget first, and keeps one record per touch.

#include <cstdint>
#include <string_view>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Camera;
class Collider2D;
class Object;
class UIRoot;

// What the UI camera knows of one finger (or the mouse), kept between its frames. Handlers may
// write it, as the touch hand-over does.
struct UITouch {
  int id = 0;
  Vec2 position;           // screen pixels, origin bottom-left
  Vec2 lastPosition;       // before the latest move
  Vec2 delta;              // of the latest move
  Vec2 totalDelta;         // since the press
  Handle<Object> current;  // under the finger now
  Handle<Object> pressed;  // receives the release
  Handle<Object> dragged;  // receives the drags
  bool pressStarted = false;
  bool dragStarted = false;
  // A release over the pressed object clicks it unless the finger travelled too far.
  bool clickNotification = false;
  Handle<Object> lastClicked;  // for double taps
  double lastClickTime = -1;
};

struct UIRaycastHit {
  Handle<Object> object;
  // The collider hit: a Collider2D, or a 3D BoxCollider, which the UI plane hits alike.
  Handle<Component> collider;
  Vec3 point;                // world
  Handle<Component> camera;  // the UICamera that saw it
  Object* gameObject() const { return object.Get(); }
  // The collider as a 2D one, or none when it is 3D (or gone).
  Collider2D* collider2D() const;
};

// Sits on the object of a Camera (one is added when missing) and uses it to see: the layers in the
// camera's culling mask and in eventReceiverMask take touches. Tap targets are the enabled 2D
// colliders (and 3D box colliders, taken in the UI plane) of active objects, tested against their
// shapes in their objects' space. Under a UIRoot, the camera's
// orthographic size follows the root, so the screen spans exactly the root's height in UI units.
//
// Messages, sent to every component of the object hit that answers them (UIEventListener too):
//   "OnPress"(true) when a touch goes down on it, "OnPress"(false) when that touch is released
//   (wherever it is then), "OnClick" after that release when it ends on the pressed object and
//   moved less than the click threshold, "OnDoubleClick" for a second click within 0.25 s,
//   "OnDragStart" once the touch has moved beyond the drag threshold, then "OnDrag"(delta in
//   screen pixels) for every move; the first drag carries all the movement since the press.
//   "OnHover"(true) when a touch comes down on or moves onto an object, "OnHover"(false) when it
//   moves off it or is lifted.
class UICamera : public Cloneable<UICamera, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UICamera";
  std::string_view TypeName() const override { return kTypeName; }

  std::uint32_t eventReceiverMask = 0xffffffffu;
  bool useMouse = true;
  bool useTouch = true;
  float mouseDragThreshold = 4;    // pixels
  float mouseClickThreshold = 10;  // pixels
  float touchDragThreshold = 10;
  float touchClickThreshold = 40;
  static constexpr double kDoubleClickSeconds = 0.25;

  // The Camera on this object, its orthographic size brought in line with the root.
  Camera* cachedCamera() const;
  UIRoot* root() const;
  // Events go first to the UI camera drawn last.
  float depth() const;

  // Through the camera; screen points in pixels, origin bottom-left.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  // Hands the touch being handled now to `target`, so the finger goes on dragging it:
  //   1. the hovered object gets "OnPress"(false), no receiver required;
  //   2. the touch's current, pressed and dragged object become `target`, with press and drag
  //      counted as started;
  //   3. the touch's delta becomes `target`'s local position (x, y);
  //   4. `target` gets "OnPress"(true).
  // Does nothing outside the handling of a touch.
  void SetDraggable(Object& target);

  // Shared state of the running world's UI (none when no world runs).
  // The UI camera handling the touch being delivered; between touches the one that handled the
  // last, else the enabled one drawn last. None when no UI camera is enabled.
  static UICamera* current();
  static Camera* currentCamera();
  // The record of the touch being handled (none between touches) and its id (the last one's after).
  static UITouch* currentTouch();
  static int currentTouchID();
  // The record of a touch by id, when that touch was ever seen.
  static UITouch* GetTouch(int id);
  // The object under the touch being handled, or found by the last Raycast.
  static Object* hoveredObject();
  // Where the last touch was, in screen pixels and in the world of the camera that took it.
  static Vec2 lastTouchPosition();
  static Vec3 lastWorldPosition();
  // Finds what a touch at `screenPoint` would hit: sets hoveredObject() and lastHit(), and tells
  // whether anything was hit.
  static bool Raycast(Vec2 screenPoint);
  static const UIRaycastHit& lastHit();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The settings of a UI camera made in a scene builder.
struct UICameraDef {
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::DepthOnly;
  Color backgroundColor = Color::Black();
  std::uint32_t cullingMask = kEverything;
  std::uint32_t eventReceiverMask = kEverything;
};

// Adds a UI camera with its Camera to `object`. The Camera is added first and set at once: inside a
// scene build the UI camera's creation hook, which would add a default one, waits until the end.
UICamera& AddUICamera(Object& object, const UICameraDef& def);

}  // namespace engine

#pragma once
// The world's UI service: it delivers the frame's touches through the UI cameras, lays anchored
// widgets out, draws the widgets under every UI root for each UI camera, and keeps the fonts, label
// pictures and atlases.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/text_render/font.h"
#include "engine/text_render/font_cache.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class Camera;
class Collider2D;
struct TouchEvent;
class TextureAtlas;
class UIPanel;
class UIRoot;
struct CameraView;
struct WorldToDraw;

class UISystem {
 public:
  // After Input's snapshot (Input::kHookOrder) in the input phase.
  static constexpr int kInputHookOrder = 0;
  // UI cameras draw their widgets after the world sprites.
  static constexpr int kDrawerOrder = 100;

  explicit UISystem(World& world);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // The running world's, made on first use; none when no world runs.
  static UISystem* Current();

  // ---- touches ----
  // Delivers this frame's touch events; the input phase calls it.
  void ProcessTouches();
  // What a touch at `screenPoint` hits, through the UI cameras from the one drawn last: the
  // topmost by panel depth, then widget depth, of the enabled 2D colliders on active objects whose
  // widgets are visible (final alpha above 0.001) and not clipped away there. Changes nothing.
  std::optional<UIRaycastHit> RaycastAt(Vec2 screenPoint) const;
  // The same, through one camera only.
  std::optional<UIRaycastHit> RaycastAt(const UICamera& camera, Vec2 screenPoint) const;
  bool Raycast(Vec2 screenPoint);  // sets hoveredObject and lastHit
  void SetDraggable(Object& target);

  UICamera* current() const;
  UITouch* currentTouch() const { return currentTouch_; }
  int currentTouchId() const { return currentTouchId_; }
  UITouch* FindTouch(int id);
  Object* hoveredObject() const { return hovered_.Get(); }
  Vec2 lastTouchPosition() const { return lastTouchPosition_; }
  Vec3 lastWorldPosition() const { return lastWorldPosition_; }
  const UIRaycastHit& lastHit() const { return lastHit_; }

  // ---- drawing ----
  // Adds the widgets `camera` sees (under every UI root, on the layers it draws) to `list`, back to
  // front: panels by depth, then the widgets of each by depth, then hierarchy order; clipped by
  // their panels and by `viewport` (draw pixels). Textures reached through weak references are
  // added to `keepAlive` when it is given.
  void Draw(const Camera& camera, const WorldToDraw& toDraw, const Rect& viewport, DrawList& list,
            std::vector<TexturePtr>* keepAlive = nullptr);
  // The same, over the whole of the camera's rectangle as it stands (tests and tools).
  void Draw(const Camera& camera, DrawList& list, std::vector<TexturePtr>* keepAlive = nullptr);
  // Widgets drawn by the last Draw.
  int lastWidgetCount() const { return lastWidgetCount_; }

  // ---- shared resources ----
  FontCache& fonts() { return fonts_; }
  // Labels whose font is empty use this file.
  std::string defaultFontPath;
  // Sprites without an atlas of their own use this one.
  std::shared_ptr<const TextureAtlas> defaultAtlas;
  // The atlas of a folder, loaded and made textures once while anyone holds it: the UI keeps no atlas
  // alive itself, so an activity's atlas goes with the scene that holds it.
  std::shared_ptr<const TextureAtlas> LoadAtlas(const std::string& folder);

  // The picture of a text: rendered in white (widgets tint it), with an outline `outlineWidth`
  // pixels wide in `outlineColor` when that is above 0, shared by every label showing the same text
  // in the same font, size, width, alignment and outline while any of them holds it.
  TexturePtr LabelTexture(Font& font, std::string_view text, int maxWidth, TextAlign align,
                          int outlineWidth = 0, Pixel outlineColor = {});
  std::size_t labelTextureCount() const { return labelTextures_.size(); }

  // ---- layout ----
  // Lays every anchored widget out, each once; the late work's hook calls it every frame.
  void UpdateAnchors();

  // Registration by the components themselves.
  void AddAnchored(UIWidget& widget);
  void RemoveAnchored(UIWidget& widget);
  void AddRoot(UIRoot& root);
  void RemoveRoot(UIRoot& root);
  void AddCamera(UICamera& camera);
  void RemoveCamera(UICamera& camera);
  const std::vector<UIRoot*>& roots() const { return roots_; }
  // Enabled UI cameras, the one drawn last first.
  const std::vector<UICamera*>& camerasByEventOrder() const;

 private:
  struct DrawItem {
    UIWidget* widget;
    int panelDepth;
    int panelOrder;
    int widgetDepth;
    int order;
    float alpha;
    int clip;  // index into clips_, or -1
  };
  struct WalkState {
    float alpha;
    int panelDepth;
    int panelOrder;
    int clip;
  };

  void Collect(Object& object, WalkState state, const Camera& camera, const WorldToDraw& toDraw);
  void Emit(const DrawItem& item, const WorldToDraw& toDraw, const Rect& viewport, DrawList& list,
            std::vector<TexturePtr>* keepAlive);
  void DrawForCamera(CameraView& view);
  void HandleEvent(const TouchEvent& event);
  void SyncCameras();
  void Notify(Object* target, std::string_view message, const MessageArg& arg = {});
  // The enabled colliders of active objects on `layers`, in hierarchy order.
  void CollectColliders(const Object& object, std::uint32_t layers, std::vector<Component*>& out) const;
  // Whether a world point lies in the collider's shape in the UI plane.
  bool Contains(Component& collider, Vec3 worldPoint) const;

  World& world_;
  World::HookId inputHook_ = -1;
  World::HookId lateHook_ = -1;
  int drawerId_ = -1;
  FontCache fonts_;
  std::map<std::string, std::weak_ptr<const TextureAtlas>> atlases_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> labelTextures_;
  std::size_t pruneAt_ = 64;
  std::vector<UIRoot*> roots_;
  std::vector<UICamera*> cameras_;
  std::vector<Handle<UIWidget>> anchored_;
  int anchorPass_ = 0;
  mutable std::vector<UICamera*> eventOrder_;

  // Touch state.
  std::map<int, UITouch> touches_;
  UITouch* currentTouch_ = nullptr;
  int currentTouchId_ = 0;
  Handle<Component> current_;  // the UICamera handling or last handling a touch
  Handle<Object> hovered_;
  Vec2 lastTouchPosition_;
  Vec3 lastWorldPosition_;
  UIRaycastHit lastHit_;

  // Scratch of a draw, kept to draw without allocating once warmed up.
  std::vector<DrawItem> items_;
  std::vector<Rect> clips_;
  UIGeometry geometry_;
  std::vector<Vertex> vertices_;
  int walkOrder_ = 0;
  int panelCount_ = 0;
  int lastWidgetCount_ = 0;
  mutable std::vector<Component*> colliders_;
  mutable std::vector<Vec2> outline_;
};

}  // namespace engine

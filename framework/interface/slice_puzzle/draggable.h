#pragma once
// One piece of a slice puzzle: the slice of the picture it shows, its drag from the tray, and what its
// release does: on its own place it glides there and locks, on another place it stays where it was
// let go, beside every place it glides back to the tray.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_texture.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/slice_puzzle/puzzle_stretch_texture.h"

namespace a_4_2_3::Logic {

// The object carries the piece's panel (its depth orders the piece among the others), the texture
// widget with its PuzzleStretchTexture, and the box collider fitted to that widget.
//
// States: in the tray (collider on, depth 5 + k, or 4 after a return), dragged (collider off, depth
// 110), wrongly dropped (collider on, depth 110, where released), returning (0.5 s, collider off),
// placed (collider off, depth 4 once centred).
class Draggable : public engine::Cloneable<Draggable, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.Draggable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int dropDepth = 4;
  static constexpr int depthOffset = 5;
  static constexpr int maxDepth = 110;
  static constexpr float kMoveTime = 0.5f;

  // Scene value: the piece's texture widget.
  engine::Handle<engine::UITexture> uiTexture;

  engine::Event<Draggable&> OnDragStarted;
  engine::Event<Draggable&, bool> OnDropped;

  Draggable() = default;
  // A copy keeps the scene values, never the state, the tweens or the listeners.
  Draggable(const Draggable& other) : Cloneable(other), uiTexture(other.uiTexture) {}

  int Id() const { return id; }
  int Depth() const;
  bool Initialized() const { return initialized; }
  // On its own place: counted as placed until a return takes it back.
  bool Placed() const { return placed; }
  void SetPlaced(bool value) { placed = value; }
  engine::Vec3 DefaultPosition() const { return defaultPosition; }
  Interface::PuzzleStretchTexture* Stretch() const { return stretch.Get(); }

  // Shows the slice (row, colIndex) of a grid of rowCount x colCount cut from `texture`, one unit
  // larger than the cut (width x height) so that neighbours overlap, with a collider over it.
  void Init(int pieceId, const engine::TextureRef& texture, float width, float height, int rowIndex,
            int colIndex, int rowCount, int colCount);
  // Local (x, y less half the piece's height).
  void SetPosition(float x, float y);
  // Panel depth d + 5.
  void SetDepth(int depth);
  void SetPanelDepth(int depth);
  // Only once it has been picked up: back to where and how large it was at its first press, over
  // 0.5 s, then touchable again at depth 4.
  void Return();
  void Wrong();
  void Miss();

  // The toolkit's messages.
  void OnPress(bool pressed);
  void OnDragStart();
  void OnDrag(engine::Vec2 delta);

  engine::Collider2D* Collider() const;
  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;
  // The collider on, recorded with the window it is in.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();
  UIAnimatedWindow* FindWindow();

  engine::Handle<UIAnimatedWindow> window;
  engine::Handle<engine::UIPanel> panel;
  engine::Handle<Interface::PuzzleStretchTexture> stretch;
  engine::Handle<engine::UIRoot> uiRoot;
  int id = 0;
  bool initialized = false;
  bool moved = false;
  bool placed = false;
  engine::Vec3 defaultPosition;
  engine::Vec3 defaultScale{1, 1, 1};
  engine::TweenRef motion_;
  engine::TweenRef scaling_;
};

}  // namespace a_4_2_3::Logic

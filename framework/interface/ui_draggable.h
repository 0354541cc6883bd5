#pragma once
// A piece the child drags: it lifts while pressed, follows the finger, and on release lands on the
// drop target under the last touch (centred on it if asked) or misses, going home when asked.

#include <string_view>

#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"

namespace Common::Interface {

class UIDraggableCreator;
class UIDroppableBase;

// The piece's own 2D collider is off while it is held, so that the release sees what lies beneath.
// Release, in this order: a raycast at lastTouchPosition; when the object hit carries a droppable that
// Hit accepts, the collider comes back on (unless disableOnDrop), the centring starts (centerOnTarget)
// and OnItemDrop runs at once; otherwise the collider comes back on, the piece goes back to its
// creator's pool (returnOnMiss, when it has a creator) and OnItemDropMissed runs.
//
// The creator is the one whose pool the piece came from: the creator says so when it hands the piece
// out, so the piece finds its way home even after a drop has moved it under another parent, or when
// it is released before its first frame. A piece that did not come from a creator takes the nearest
// creator above it before its first frame.
class UIDraggable : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDefaultCenterTime = 0.3f;

  // Scene values.
  bool returnOnMiss = false;
  bool disableOnDrop = false;
  bool centerOnTarget = false;
  float centerTime = kDefaultCenterTime;  // 0 or less: placed at once

  bool ReturnOnMiss() const { return returnOnMiss; }
  void SetReturnOnMiss(bool value) { returnOnMiss = value; }
  bool DisableOnDrop() const { return disableOnDrop; }
  void SetDisableOnDrop(bool value) { disableOnDrop = value; }
  bool CenterOnTarget() const { return centerOnTarget; }
  void SetCenterOnTarget(bool value) { centerOnTarget = value; }

  UIDraggableCreator* Creator() const;
  // Set by the creator that hands the piece out.
  void SetCreator(UIDraggableCreator* owner);
  engine::UIRoot* UiRoot() const { return uiRoot.Get(); }

  // The 2D collider on the piece.
  virtual engine::Collider2D* dragCollider() const;
  virtual int Id() const { return id; }
  virtual void SetId(int value) { id = value; }
  // The UI camera's last touch position, in screen pixels.
  virtual engine::Vec2 lastTouchPosition() const;

  // By default: the droppable exists and is empty.
  virtual bool Hit(UIDroppableBase* droppable);
  // The toolkit's messages: a press lifts the piece, a release drops it; a drag moves it by the delta
  // times the UI root's pixel-size adjustment.
  virtual void OnPress(bool pressed);
  virtual void OnDrag(engine::Vec2 delta);
  // Gives the piece back to its creator's pool (deactivated). Without a creator it stays where it is,
  // with a warning: a piece that can be held without a creator overrides this.
  virtual void Return();
  // By default the droppable's world position.
  virtual engine::Vec3 GetCenterPosition(UIDroppableBase& droppable);
  // After a centring tween has completed.
  virtual void OnCentered() {}
  virtual void OnItemDrop(UIDroppableBase& droppable) = 0;
  virtual void OnItemDropMissed() = 0;

  // Whether the last touch lies outside the screen.
  bool IsOffScreen() const;
  // Whether the centring tween is still under way.
  bool IsCentering() const { return centering_.IsActive(); }

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  UIDraggable() = default;
  // A copy keeps the scene values, the id and the creator, never a centring under way.
  UIDraggable(const UIDraggable& other);

  // Back at the origin of its parent, unrotated, at scale 1: also each time it leaves a pool.
  void OnEnable() override;
  // The UI root and, when none has claimed the piece, the nearest creator above it.
  void Start() override;
  // A piece that goes back to its pool stops gliding.
  void OnDisable() override;

  engine::Handle<engine::UIRoot> uiRoot;
  engine::Handle<UIDraggableCreator> creator;
  int id = 0;

 private:
  void CenterOn(UIDroppableBase& droppable);
  engine::UIRoot* FindRoot();

  engine::TweenRef centering_;
};

}  // namespace Common::Interface

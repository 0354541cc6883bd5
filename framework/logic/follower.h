#pragma once
// A panel that glides after the finger while it is inside an area, smoothed by an inertia, and turns
// see-through over the objects marked with FollowerCollider.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/numeric/inertia3d.h"

namespace Common::Logic {

// Waiting (the pointer has not moved since the scene started) → inside (following) ↔ outside (still,
// gliding back to the centre with centerOnExit, or following along the nearest edge with followOnExit).
// The follow area is the axis-aligned box spanned by the four world corners of `rect`; only x and y
// decide whether the pointer is in it.
class Follower : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.Follower";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UIPanel> panel;  // the one on the object, found at creation
  float fadeAnimTime = 0.3f;
  float minAlpha = 0.2f;                  // the panel's alpha over a marked object
  engine::Handle<engine::Object> target;  // what moves; the follower's own object when left empty
  engine::Handle<engine::UIWidget> rect;  // the follow area
  Inertia3D inertia;                      // smooths the movement toward the pointer
  bool startsCentered = false;
  bool followOnExit = false;
  bool centerOnExit = false;

  // The centre of the follow area.
  engine::Vec3 Center() const;
  // Whether the pointer's last world position lies in the follow area, its edges included.
  bool IsInside() const;

  virtual void OnStateChanged(bool inside);
  // Glides the target to the centre of the area in 0.5 s.
  virtual void Return();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Vec3 defaultPosition;
  engine::Vec3 lastWorldPosition;
  bool inside = false;

 private:
  struct Area {
    engine::Vec3 min;
    engine::Vec3 max;
  };
  Area Bounds() const;
  // The panel's alpha tweened toward `alpha`; a request for the value already being reached keeps
  // its tween, so asking every frame still arrives in fadeAnimTime.
  void FadeTo(float alpha);

  engine::TweenRef fade_;
  float fadeTarget_ = 1;
};

}  // namespace Common::Logic

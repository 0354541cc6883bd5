#pragma once
// One limb of the dummy: a drag turns it about its joint to point at the finger, and the new angle
// is kept only while the limb's own angle stays strictly inside its range.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "foundation/numeric/range.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_5_1_2::Logic {

// On the limb's object, with its sprite (whose pivot is the joint) and a 2D collider. A sprite that
// hangs from its joint (pivot at its top) points down at rest, any other up: that is the offset
// between the finger's direction and the limb's angle.
class DragBodyPart : public engine::Cloneable<DragBodyPart, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_2.Logic.DragBodyPart";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kRadToDeg = 57.29578f;

  // Scene values.
  Range range{-90, 90};                   // the limits of the limb's local angle, in degrees
  engine::Handle<engine::Object> target;  // the object that turns; none: the limb's own
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  float OffsetRotation() const { return offsetRotation; }

  void SetTarget();
  // The toolkit's drag message; the delta is not used, the finger's place is.
  void OnDrag(engine::Vec2 delta);
  // Turns the limb to point from its joint at a world point, within its range.
  void PointAt(engine::Vec3 world);
  // Back to the rotation it had before its first frame.
  void ResetRotation();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Transform* Target() const;

  engine::Quat initRotation;
  float offsetRotation = 0;
};

}  // namespace a_5_1_2::Logic

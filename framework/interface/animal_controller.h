#pragma once
// Decorative animals that walk back and forth across the screen as one line: at each side every
// animal turns about, jumps to its starting x mirrored about world x 0 (placed off screen, the jump
// is out of view) and waits until the last animal of the line has turned too; then the whole line
// walks back together. The last animal itself never waits: it turns and walks on in one frame.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_texture.h"

namespace Common::Interface {

// Needs a SheepAnimationController on its object whose animation 0 is the walk cycle.
class AnimalController : public engine::Cloneable<AnimalController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.AnimalController";
  std::string_view TypeName() const override { return kTypeName; }

  using PositionHandler = std::function<void(AnimalController& sender)>;

  // Scene values.
  // World units a second along the object's own x axis.
  float velocity = 0;
  // Viewport x (0 the screen's left edge, 1 its right) beyond which an animal walking the starting
  // way turns about, and below which one walking back does.
  float rightBorder = 1.05f;
  float leftBorder = -0.05f;
  // The last animal of the line; empty on that last animal itself.
  engine::Handle<AnimalController> lastAnimal;
  // The animal's picture, driven by its frame animation, not by this component.
  engine::Handle<engine::UITexture> myTexture;

  // Raised by the last animal of the line each time it has turned about.
  engine::Event<AnimalController&> OnTheLeft;

  AnimalController() = default;
  // A copy keeps the scene values, never the state or the listeners.
  AnimalController(const AnimalController& other)
      : Cloneable(other),
        velocity(other.velocity),
        rightBorder(other.rightBorder),
        leftBorder(other.leftBorder),
        lastAnimal(other.lastAnimal),
        myTexture(other.myTexture) {}

  bool Move() const { return move; }
  void SetMove(bool value) { move = value; }
  // 1 while walking the starting way, -1 while walking back.
  int Factor() const { return factor; }
  engine::Vec3 CurrenPosition() const { return currenPosition; }

  // One frame later, the local y back to where it was at creation (x and z as they are).
  void DoReset();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The positions at creation; walking the starting way.
  void Awake() override;
  // The walk cycle from its first frame; the wait on the last animal of the line.
  void Start() override;
  // With a current UI camera: measures the viewport position, walks, and turns past a border. Then
  // the last animal of the line, turned, tells the others and walks on.
  void Update() override;

  engine::Vec3 currenPosition;
  engine::Vec3 originalPosition;
  engine::Vec3 originalLocalPosition;
  bool move = false;
  int factor = 1;

 private:
  // Turns about: the walking way reversed, the mirrored (or starting) x, waiting, facing `degrees`
  // about y (0 the starting way, 180 back).
  void ChangeDirection(int degrees);
  void LastAnimal_OnTheLeft(AnimalController& sender);
  engine::Routine ResetLocalY();

  engine::ScopedConnection lastTurned_;
};

}  // namespace Common::Interface

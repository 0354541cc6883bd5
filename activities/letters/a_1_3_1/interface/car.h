#pragma once
// The street under the cards: cars that drive across the screen and come back from their start, each
// setting the next going once it has passed a point; every car brakes for a moment after a wrong pair;
// at the end each stops once it has left the screen and says so. A car's moving parts (wheels, the
// driver's scarf, the exhaust's puffs) stop and go on with it.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"

namespace a_1_3_1::Interface {

class CardPart : public engine::Behaviour {
 public:
  bool Moving() const { return move; }
  virtual void Stop() { move = false; }
  virtual void Continue() { move = true; }

 protected:
  void Start() override { move = true; }

  bool move = false;
};

// Turns about its own z axis, `velocity` degrees a second.
class Wheel : public engine::Cloneable<Wheel, CardPart> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.Wheel";
  std::string_view TypeName() const override { return kTypeName; }

  float velocity = 360;

 protected:
  void Update() override;
};

// Swings between +degrees and -degrees, 0.05 s each way.
class Scarf : public engine::Cloneable<Scarf, CardPart> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.Scarf";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kSwingTime = 0.05f;
  float degrees = 12;

  void Stop() override;
  void Continue() override;

 protected:
  void Start() override;

 private:
  void MoveUp();
  void MoveDown();
};

// A puff that fades in and out, a second each, after a pause; hidden while its car stands.
class Smoke : public engine::Cloneable<Smoke, CardPart> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.Smoke";
  std::string_view TypeName() const override { return kTypeName; }

  bool delay = false;

  void Stop() override;
  void Continue() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(mySprite); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Puffs();

  engine::Handle<engine::UISprite> mySprite;
  float time = 1;
};

class Car : public engine::Cloneable<Car, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.Car";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Direction { left = 0, right = 1 };
  static constexpr float continueTime = 1.5f;

  // Scene values.
  Direction direction = Direction::left;
  float velocity = 300;  // UI units a second
  float leftBorder = -0.3f;
  float rightBorder = 1.3f;
  bool startMoving = false;
  engine::Handle<Car> nextCar;
  float nextRedCarStart = 0.5f;
  float nextGreenCarStart = 0.8f;

  engine::Event<Car&> IsCarInvisible;

  bool Move() const { return move; }
  void SetMove(bool value) { move = value; }
  bool Disappear() const { return disappear; }
  void SetDisappear(bool value) { disappear = value; }
  float CurrentViewportX() const { return currenPosition.x; }
  const std::vector<engine::Handle<CardPart>>& Parts() const { return cardParts; }

  void Stop();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Continue();

  engine::Vec3 currenPosition;
  engine::Vec3 originalPosition;
  bool startAgain = false;
  bool move = false;
  bool disappear = false;
  std::vector<engine::Handle<CardPart>> cardParts;
};

// The viewport x of a world position under the UI root of `object`: 0 at the screen's left edge, 1 at
// its right; none without a UI root.
bool ViewportX(const engine::Object& object, float& x);

}  // namespace a_1_3_1::Interface

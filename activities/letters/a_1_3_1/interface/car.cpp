/*
 * Moves the cars and their parts by frame updates, tweens and coroutines. Car::Update advances a
 * moving car, reads its viewport x, sets the next car going past one limit and returns itself to
 * its start past another. Once disappear is set, that return also parks the car, stops its parts
 * and raises IsCarInvisible. Car::Stop brakes the car and its parts together, and a coroutine sets
 * them going again after continueTime. Car::Awake collects the parts, so they have to be under the
 * car by then.
 */
#include "activities/letters/a_1_3_1/interface/car.h"

#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"

namespace a_1_3_1::Interface {

bool ViewportX(const engine::Object& object, float& x) {
  const engine::UIRoot* root = engine::UIRoot::Find(object);
  if (root == nullptr) return false;
  const engine::Rect screen = root->screenRectInUnits();
  if (screen.width <= 0) return false;
  const float at = object.transform().position().x - root->object().transform().position().x;
  // With the screen starting at x = -960 and 1920 wide, a car at 480 gives (480 + 960) / 1920 =
  // 0.75. Beyond the edges the value falls below 0 or rises above 1, which the cars' borders rely
  // on.
  x = (at - screen.x) / screen.width;
  return true;
}

void Wheel::Update() {
  if (!move) return;
  engine::Transform& t = object().transform();
  const engine::Vec3 angles = t.localEulerAngles();
  t.SetLocalEulerAngles({angles.x, angles.y, angles.z + velocity * engine::Time::deltaTime()});
}

void Scarf::Start() {
  move = true;
  MoveUp();
}

void Scarf::MoveUp() {
  // Each swing starts the other on completion, so one call keeps the scarf going. The flag is read
  // here and not in MoveDown, so the cycle ends before an up swing.
  if (!move) return;
  const engine::Handle<Scarf> self(this);
  engine::Tween::To(object().transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, degrees},
                    kSwingTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* scarf = self.Get()) scarf->MoveDown();
      });
}

void Scarf::MoveDown() {
  const engine::Handle<Scarf> self(this);
  engine::Tween::To(object().transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, -degrees},
                    kSwingTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* scarf = self.Get()) scarf->MoveUp();
      });
}

void Scarf::Stop() {
  move = false;
  engine::Transform& t = object().transform();
  const engine::Vec3 angles = t.localEulerAngles();
  t.SetLocalEulerAngles({angles.x, angles.y, 0});
}

void Scarf::Continue() {
  move = true;
  MoveUp();
}

void Smoke::Awake() {
  mySprite = object().GetComponent<engine::UISprite>();
  if (auto* sprite = mySprite.Get()) sprite->SetAlpha(0);
}

void Smoke::Start() {
  move = true;
  // Waited before each puff, not just the first: a cycle lasts 3.1 s with delay and 3 s without,
  // so two puffs started together drift apart.
  time = delay ? 1.1f : 1.f;
  StartCoroutine("Show", Puffs());
}

engine::Routine Smoke::Puffs() {
  while (true) {
    co_await engine::WaitSeconds(time);
    auto* sprite = mySprite.Get();
    if (sprite == nullptr) co_return;
    engine::Tween::To(*sprite, engine::Prop::Alpha, 1.f, 1).Ease(engine::Ease::Linear);
    co_await engine::WaitSeconds(1);
    sprite = mySprite.Get();
    if (sprite == nullptr) co_return;
    engine::Tween::To(*sprite, engine::Prop::Alpha, 0.f, 1).Ease(engine::Ease::Linear);
    co_await engine::WaitSeconds(1);
  }
}

void Smoke::Stop() {
  move = false;
  // Only the sprite is switched off; the puff routine runs on, so Continue shows the puff at
  // whatever point its cycle has reached.
  if (auto* sprite = mySprite.Get()) sprite->SetEnabled(false);
}

void Smoke::Continue() {
  move = true;
  if (auto* sprite = mySprite.Get()) sprite->SetEnabled(true);
}

void Car::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(nextCar);
  visitor(cardParts);
}

void Car::Awake() {
  originalPosition = object().transform().position();
  move = startMoving;
  startAgain = false;
  disappear = false;
  for (CardPart* part : object().GetComponentsInChildren<CardPart>(true)) cardParts.emplace_back(part);
}

void Car::Update() {
  float x = 0;
  if (!ViewportX(object(), x)) return;
  currenPosition.x = x;
  if (!move) return;
  engine::Transform& t = object().transform();
  const float step = velocity * engine::Time::deltaTime();
  const engine::Vec3 at = t.position();
  t.SetPosition({at.x + (direction == Direction::right ? step : -step), at.y, at.z});
  if (!ViewportX(object(), x)) return;
  currenPosition.x = x;
  Car* next = nextCar.Get();
  if (direction == Direction::right) {
    if (x > nextGreenCarStart && next != nullptr && !disappear) next->move = true;
    if (x > rightBorder) startAgain = true;
  } else {
    if (x < nextRedCarStart && next != nullptr && !disappear) next->move = true;
    if (x < leftBorder) startAgain = true;
  }
  if (!startAgain) return;
  t.SetPosition(originalPosition);
  startAgain = false;
  if (!disappear) return;
  move = false;
  for (const auto& part : cardParts) {
    if (auto* p = part.Get()) p->Stop();
  }
  // Raised last, with the car back at its start; move is false by now, so the next Update returns
  // early instead of raising it again.
  IsCarInvisible.Raise(*this);
}

void Car::Stop() {
  move = false;
  for (const auto& part : cardParts) {
    if (auto* p = part.Get()) p->Stop();
  }
  // A second call restarts the wait: stopped at 0 s and again at 1 s, the car goes on at 2.5 s.
  StopCoroutine("Continue");
  StartCoroutine("Continue", Continue());
}

engine::Routine Car::Continue() {
  co_await engine::WaitSeconds(continueTime);
  move = true;
  for (const auto& part : cardParts) {
    if (auto* p = part.Get()) p->Continue();
  }
}

}  // namespace a_1_3_1::Interface

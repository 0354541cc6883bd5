/*
 * Turns input into movement, animation and footsteps, and passes trigger contacts with floor
 * letters to GameLogic. Update compares isMoving with wasMoving so that Run and Stop act only when
 * the state changes. canMove switches steering off while other code moves the sheep; Run and Stop
 * can still be called from outside then. The walking speed comes from the activity once it has
 * loaded.
 */
#include "activities/letters/a_1_3_2/logic/sheep_controller.h"

#include "activities/letters/a_1_3_2/logic/floor_letter.h"
#include "activities/letters/a_1_3_2/logic/game_logic.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace a_1_3_2::Logic {

void SheepController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(tutorialItem);
  visitor(screenJoystick);
  visitor(bleatAudioSource);
  visitor(stepAudioSource);
  visitor(uiTexture);
  visitor(limitTopLeft);
  visitor(limitBottomRight);
  visitor(anim);
}

void SheepController::Start() {
  anim = object().GetComponent<Common::Logic::SheepAnimationController>();
  if (auto* steps = stepAudioSource.Get()) steps->SetLoop(true);
  if (const auto* texture = uiTexture.Get()) {
    sheepWidth = static_cast<float>(texture->width());
    sheepHeight = static_cast<float>(texture->height());
  }
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  // The activity may have loaded before this Start, in which case the event is not waited for and
  // the speed is read at once.
  if (owner->Loaded()) {
    ActivityOnLoadCompleted();
    return;
  }
  const engine::Handle<SheepController> self(this);
  loadedConnection = owner->OnLoadCompleted.Connect([self](Common::Logic::Activity&) {
    if (auto* sheep = self.Get()) sheep->ActivityOnLoadCompleted();
  });
}

void SheepController::ActivityOnLoadCompleted() {
  // One load is enough, so a later event does not read the speed again.
  loadedConnection.Disconnect();
  if (auto* owner = activity.Get()) speed = owner->Var(kSpeedVar).AsFloat();
}

void SheepController::Run() {
  if (auto* a = anim.Get()) {
    a->Play(kRunAnimation, true, true);
    a->Stop(kStandAnimation, true);
  }
  if (auto* steps = stepAudioSource.Get()) {
    // Stopping first restarts the footsteps from their beginning.
    steps->Stop();
    steps->Play();
  }
}

void SheepController::Stop() {
  if (auto* a = anim.Get()) {
    a->Stop(kRunAnimation, true);
    a->Play(kStandAnimation, true, true);
  }
  if (auto* steps = stepAudioSource.Get()) steps->Stop();
}

// Cuts off a bleat still sounding even when sound is off, so repeated wrong letters restart it and
// do not overlap.
void SheepController::PlaySheepBleat() {
  auto* bleat = bleatAudioSource.Get();
  if (bleat == nullptr) return;
  bleat->Stop();
  if (sheepDoSound) bleat->Play();
}

void SheepController::Update() {
  if (!canMove) return;
  const engine::Input& input = engine::Input::Current();
  const auto* joystick = screenJoystick.Get();
  // Stick and key add up: both fully right give 2, so at speed 400 the sheep covers 800 units a
  // second.
  const float horizontal = (joystick != nullptr ? joystick->Horizontal() : 0) + input.GetAxis("Horizontal");
  const float vertical = (joystick != nullptr ? joystick->Vertical() : 0) + input.GetAxis("Vertical");
  isMoving = horizontal != 0 || vertical != 0;
  if (isMoving) {
    auto* hint = tutorialItem.Get();
    // The hint is executed once, on the first movement made while it is visible; movement before
    // that does not use it up.
    if (first && hint != nullptr && hint->object().activeSelf() && hint->object().activeInHierarchy()) {
      hint->Execute();
      first = false;
    }
    // Only on the change from standing, as calling Run every frame would keep restarting the
    // footsteps.
    if (!wasMoving) Run();
  } else if (wasMoving) {
    Stop();
  }
  CheckSheepLimits();
  if (isMoving) {
    engine::Transform& t = object().transform();
    const float step = speed * engine::Time::deltaTime();
    const engine::Vec3 at = t.localPosition();
    t.SetLocalPosition({at.x + horizontal * step, at.y + vertical * step, at.z});
    // Moving straight up or down keeps the last facing.
    if (horizontal != 0) t.SetLocalScale({horizontal < 0 ? -1.f : 1.f, 1, 1});
  }
  wasMoving = isMoving;
}

// Keeps the sheep's edges, not just its centre, inside the two corners. With a width of 100 and
// the left limit at -500, a centre at -470 has its edge at -520 and is put at -450. Local
// positions are compared, so the sheep and the corners must share a parent space. The top-left
// corner has the larger y.
void SheepController::CheckSheepLimits() {
  const auto* topLeft = limitTopLeft.Get();
  const auto* bottomRight = limitBottomRight.Get();
  if (topLeft == nullptr || bottomRight == nullptr) return;
  const float w = sheepWidth / 2;
  const float h = sheepHeight / 2;
  const engine::Vec3 left = topLeft->transform().localPosition();
  const engine::Vec3 right = bottomRight->transform().localPosition();
  engine::Transform& t = object().transform();
  engine::Vec3 p = t.localPosition();
  if (left.x > p.x - w) p.x = left.x + w;
  if (right.x < p.x + w) p.x = right.x - w;
  if (right.y > p.y - h) p.y = right.y + h;
  if (left.y < p.y + h) p.y = left.y - h;
  t.SetLocalPosition(p);
}

const engine::MessageTable& SheepCollisionController::Messages() const {
  // Built once on first use, adding the trigger handler to the messages of the base class.
  static const auto table = engine::MessageTable::For<SheepCollisionController>(
      Behaviour::Messages(), {{"OnTriggerEnter2D", &SheepCollisionController::OnTriggerEnter2D}});
  return table;
}

void SheepCollisionController::OnTriggerEnter2D(engine::Collider2D* other) {
  // The name is tested first, so a floor letter object that is renamed is no longer noticed.
  if (other == nullptr || other->object().name() != FloorLetter::kObjectName) return;
  auto* floor = other->object().GetComponent<FloorLetter>();
  if (auto* logic = gameLogic.Get(); logic != nullptr && floor != nullptr) logic->CheckLetter(*floor);
}

}  // namespace a_1_3_2::Logic

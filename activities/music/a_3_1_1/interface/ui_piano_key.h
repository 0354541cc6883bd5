#pragma once
// A key of the robot's piano: a tap sends the arm to it (or queues it while the arm travels) and
// writes its note; when the arm arrives the key lights in its colour and sounds its note.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_button.h"

namespace a_3_1_1::Logic {
class Activity_3_1_1;
class Arm;
}  // namespace a_3_1_1::Logic

namespace a_3_1_1::Interface {

// Its object carries the collider and the audio source of its note. `key` is the first sprite among
// its children: the one that lights. A key takes no tap for 1 s after one that acted.
class UIPianoKey : public engine::Cloneable<UIPianoKey, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Interface.UIPianoKey";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float waitTime = 0.5f;   // lit
  static constexpr float kTapPause = 1.0f;  // no tap after an acting one

  // Scene values.
  int id = 1;
  engine::Handle<Logic::Activity_3_1_1> activity;
  engine::Handle<Logic::Arm> arm;
  engine::Handle<engine::Object> keyPosition;  // where the arm presses it, in the arm's parent space

  int Id() const { return id; }
  engine::Vec3 KeyPosition() const;
  bool IsActive() const { return isActive; }
  engine::UISprite* Key() const { return key.Get(); }
  // The colour it lights in, and the one it rests in (its picture's own).
  engine::Color PressColor() const { return pressColor; }
  engine::Color RestColor() const { return restColor; }

  // Its note on its source, and the colour it lights in.
  void Init(engine::Color color);
  // Lit in its colour, its note at volume 1; with restColor, back to rest after 0.5 s ("ResetKey").
  void ChangeColor(bool restColor);

  void OnClick() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Routine EnableKey();
  engine::Routine ResetKey();

  engine::Handle<engine::UISprite> key;
  engine::Handle<engine::Collider2D> keyCollider;
  engine::Color pressColor = engine::Color::White();
  engine::Color restColor = engine::Color::White();
  bool isActive = true;
};

}  // namespace a_3_1_1::Interface

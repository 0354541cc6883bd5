#pragma once
// The stage's two curtains: a tap opens them at once; rubbing over them pushes them a step apart per
// touch that comes onto them, until either half passes its rubbing limit and the stage opens.

#include <string_view>

#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_1_3::Logic {
class Activity_6_1_3;
}

namespace a_6_1_3::Interface {

class Sheep;

// On the object with the curtain's 2D collider and the audio source of its swish.
class Curtain : public engine::Cloneable<Curtain, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_3.Interface.Curtain";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 1;

  // Scene values: the halves, the x of each when open, the x past which a rub opens the stage, and
  // how far one rub pushes each half.
  engine::Handle<engine::Object> leftCurtain;
  engine::Handle<engine::Object> rightCurtain;
  float leftLimit = -1.3f;
  float rightLimit = 1.25f;
  float hoverLeftLimit = -1.2f;
  float hoverRightLimit = 1.12f;
  float hoverStep = 0.15f;
  engine::Handle<Sheep> sheep;  // the sheep behind the curtains
  engine::Handle<Logic::Activity_6_1_3> activity;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  int Count() const { return count; }

  void OnClick();
  void OnHover(bool isOver);
  void Open();
  void Close();
  void CloseFinish();
  void EnableCollider(bool enabled);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void PlaySwish();
  void HideHint();

  engine::Vec3 leftFirst, rightFirst;
  engine::Vec3 leftFinal, rightFinal;
  engine::TweenRef leftMove, rightMove;
  bool tutorialInitialized = false;
  int count = 0;
};

}  // namespace a_6_1_3::Interface

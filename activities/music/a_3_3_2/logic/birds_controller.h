#pragma once
// The birds together: they pulse while they wait for the child's answer. Stopping the pulse leaves
// a bird's hops alone, so a bird tapped while another still lands does not stop it in mid-air.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_3_2::Logic {

class Bird;

class BirdsController : public engine::Cloneable<BirdsController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_2.Logic.BirdsController";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kBlinkTime = 0.5f;

  // Scene value.
  float scaleSize = 1.05f;

  const std::vector<engine::Handle<Bird>>& BirdList() const { return birdList; }
  void Blink();
  void StopBlink();
  void StartBlinking(engine::Object& target, int loops);
  void StopBlinking(engine::Object& target, bool resetTransform);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(birdList); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<Bird>> birdList;
  std::vector<std::pair<engine::Handle<engine::Object>, engine::TweenRef>> blinks_;
};

}  // namespace a_3_3_2::Logic

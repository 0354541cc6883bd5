#pragma once
// The copy of a clip's picture that the child drags into a frame slot. While its clip plays its
// background pulses grey.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_draggable.h"

namespace a_2_1_3::Interface {

// Each copy taken from a pool draws above the copies before it. A drop is taken only by an empty
// frame slot while the sequence is not full.
class UIAnimDraggable : public engine::Cloneable<UIAnimDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Interface.UIAnimDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr engine::Color targetColor{172 / 255.f, 172 / 255.f, 172 / 255.f, 1.f};
  static constexpr int defaultDepth = 1;
  static constexpr float maxHeight = 90;
  static constexpr float kPulseTime = 0.5f;
  // The panel depth of the next copy; starts again at each visit.
  static int currentDepth;

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> sprite;

  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  // The copy's picture: that clip's first picture, 90 units tall.
  void SetValue(int clip);

  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override {}

  // The background's endless pulse to grey, unless it is pulsing; Stop brings it back to white.
  void Animate();
  void Stop();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int index = -1;
  engine::Handle<engine::UIPanel> panel;
};

}  // namespace a_2_1_3::Interface

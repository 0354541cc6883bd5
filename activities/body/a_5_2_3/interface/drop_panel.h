#pragma once
// A face to build on: its outline and the board behind it fade out while a part is held, so each part
// is placed without seeing the others, and back in afterwards.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_5_2_3::Interface {

// On the face's drop target.
class DropPanel : public engine::Cloneable<DropPanel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Interface.DropPanel";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;  // points at the face
  engine::Handle<engine::UIWidget> widget;                         // the face outline
  engine::Handle<engine::UISprite> background;
  engine::Color showColor = engine::Color::White();
  engine::Color hideColor = engine::Color::White();

  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }

  // The outline to alpha 1 (0) and the background to showColor (hideColor), over 0.5 s.
  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void Fade(float alpha, engine::Color colour);

  engine::TweenRef faceFade;
  engine::TweenRef boardFade;
};

}  // namespace a_5_2_3::Interface

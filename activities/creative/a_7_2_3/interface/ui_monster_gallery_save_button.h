#pragma once
// The save button of the monster: the night fades out and a frame fades in around the monster, the
// picture is taken, and half a second after it is kept both come back. A hint that showed is hidden
// for the picture and shown again with the night. Clicks while a save is under way do nothing.

#include <functional>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_gallery_save_button.h"

namespace a_7_2_3::Interface {

class UIMonsterGallerySaveButton
    : public engine::Cloneable<UIMonsterGallerySaveButton, Common::Interface::UIGallerySaveButton> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_3.Interface.UIMonsterGallerySaveButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kRestoreDelay = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> nameFrame;
  engine::Handle<engine::Object> tutorialItem;

  bool Bussy() const { return bussy; }

  void OnClick() override;
  void OnCaptured(Common::Logic::CaptureManager& sender) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  static void AnimateAlpha(float alpha, engine::UIWidget* widget, std::function<void()> onComplete);
  engine::Routine RestoreUI();

  bool bussy = false;
  bool showTutorialItem = false;
};

}  // namespace a_7_2_3::Interface

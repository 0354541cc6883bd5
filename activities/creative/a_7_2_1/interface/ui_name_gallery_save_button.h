#pragma once
// The save button of the painted name: the background fades out and a frame fades in around the
// name, the picture is taken, and half a second after it is kept both come back. Clicks while a save
// is under way do nothing.

#include <functional>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_gallery_save_button.h"

namespace a_7_2_1::Interface {

class UINameGallerySaveButton
    : public engine::Cloneable<UINameGallerySaveButton, Common::Interface::UIGallerySaveButton> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Interface.UINameGallerySaveButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kRestoreDelay = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> nameFrame;

  bool Bussy() const { return bussy; }

  void OnClick() override;
  void OnCaptured(Common::Logic::CaptureManager& sender) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  static void AnimateAlpha(float alpha, engine::UIWidget* widget, std::function<void()> onComplete);
  engine::Routine RestoreUI();

  bool bussy = false;
};

}  // namespace a_7_2_1::Interface

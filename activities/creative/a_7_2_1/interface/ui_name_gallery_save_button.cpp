/*
 * A save here runs as a chain: a click sets bussy and starts both fades, the end of the frame's
 * fade takes the picture, and OnCaptured starts the coroutine that brings the background back and
 * frees the button.
 */
#include "activities/creative/a_7_2_1/interface/ui_name_gallery_save_button.h"

#include "foundation/ui/ui_extensions.h"

namespace a_7_2_1::Interface {

void UINameGallerySaveButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIGallerySaveButton::VisitReferences(visitor);
  visitor(background);
  visitor(nameFrame);
}

void UINameGallerySaveButton::AnimateAlpha(float alpha, engine::UIWidget* widget,
                                           std::function<void()> onComplete) {
  // With no widget the completion runs at once, so a scene without nameFrame still gets its
  // picture.
  if (widget == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, alpha, std::move(onComplete));
}

void UINameGallerySaveButton::OnClick() {
  if (bussy) return;
  bussy = true;
  SetIsEnabled(false);
  AnimateAlpha(0, background.Get(), nullptr);
  const engine::Handle<UINameGallerySaveButton> self(this);
  // Capture hangs on the frame's fade alone; both fades last 0.5 s. The handle covers a button
  // destroyed meanwhile.
  AnimateAlpha(1, nameFrame.Get(), [self] {
    if (auto* button = self.Get()) button->DoCapture();
  });
  // The click sound and OnSelected, without the base's capture at once.
  UIButton::OnClick();
}

void UINameGallerySaveButton::OnCaptured(Common::Logic::CaptureManager& sender) {
  UIGallerySaveButton::OnCaptured(sender);
  StartCoroutine("RestoreUI", RestoreUI());
}

engine::Routine UINameGallerySaveButton::RestoreUI() {
  co_await engine::WaitSeconds(kRestoreDelay);
  AnimateAlpha(1, background.Get(), nullptr);
  AnimateAlpha(0, nameFrame.Get(), nullptr);
  bussy = false;
}

}  // namespace a_7_2_1::Interface

/*
 * Runs a save as a chain of fades and callbacks. OnClick marks the button as busy, hides a showing
 * hint and starts both fades; the end of the frame's fade calls DoCapture, OnCaptured starts
 * RestoreUI, and RestoreUI brings the screen back and accepts clicks again.
 */
#include "activities/creative/a_7_2_3/interface/ui_monster_gallery_save_button.h"

#include "foundation/ui/ui_extensions.h"

namespace a_7_2_3::Interface {

void UIMonsterGallerySaveButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIGallerySaveButton::VisitReferences(visitor);
  visitor(background);
  visitor(nameFrame);
  visitor(tutorialItem);
}

void UIMonsterGallerySaveButton::AnimateAlpha(float alpha, engine::UIWidget* widget,
                                              std::function<void()> onComplete) {
  if (widget == nullptr) {
    // Without a widget the completion runs at once, so a save with no frame set still reaches
    // DoCapture instead of leaving bussy set for good.
    if (onComplete) onComplete();
    return;
  }
  UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, alpha, std::move(onComplete));
}

void UIMonsterGallerySaveButton::OnClick() {
  if (bussy) return;
  bussy = true;
  SetIsEnabled(false);
  // Only a hint that is showing sets the flag, so RestoreUI does not bring up one that was already
  // hidden.
  if (engine::Object* hint = tutorialItem.Get(); hint != nullptr && hint->activeSelf()) {
    hint->SetActive(false);
    showTutorialItem = true;
  }
  AnimateAlpha(0, background.Get(), nullptr);
  const engine::Handle<UIMonsterGallerySaveButton> self(this);
  AnimateAlpha(1, nameFrame.Get(), [self] {
    if (auto* button = self.Get()) button->DoCapture();
  });
  // The click sound and OnSelected, without the base's capture at once.
  UIButton::OnClick();
}

void UIMonsterGallerySaveButton::OnCaptured(Common::Logic::CaptureManager& sender) {
  UIGallerySaveButton::OnCaptured(sender);
  StartCoroutine("RestoreUI", RestoreUI());
}

engine::Routine UIMonsterGallerySaveButton::RestoreUI() {
  co_await engine::WaitSeconds(kRestoreDelay);
  AnimateAlpha(1, background.Get(), nullptr);
  AnimateAlpha(0, nameFrame.Get(), nullptr);
  bussy = false;
  if (showTutorialItem) {
    if (engine::Object* hint = tutorialItem.Get()) hint->SetActive(true);
    showTutorialItem = false;
  }
}

}  // namespace a_7_2_3::Interface

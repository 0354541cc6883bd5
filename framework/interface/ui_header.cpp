/*
 * Shows either the title or the sheep, never both through ChangeMode, and fills them from the
 * current level on Show(mode). Awake finds the back button and applies the start mode, so the
 * scene objects agree with mode_ from creation. ReturnToActivitiesSelector works by sending that
 * button a click message, so the button's own handler does the leaving.
 */
#include "framework/interface/ui_header.h"

#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/text/format.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/ui_return_activity_button.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

UIReturnActivityButton* UIHeader::ActivityButton() const { return activityButton.Get(); }

void UIHeader::Show(Mode mode) {
  // The number selects both assets: level 2 gives the text key "level_2" and the sprite
  // "header/2".
  const int level = ShellServices::CurrentLevel();
  if (engine::UILabel* title = titleLabel.Get()) {
    title->SetText(LocaleManager::GetText(engine::text::Format("level_{0}", level)).ToString());
  }
  if (engine::UISprite* sheep = sheepSprite.Get()) {
    sheep->SetSpriteName(engine::text::Format("header/{0}", level));
    // Follows the name change so that it works on the new sprite and not on the previous one.
    sheep->MakePixelPerfect();
  }
  ChangeMode(mode);
  if (engine::Object* button = closeButton.Get())
    button->SetActive(!Common::Logic::ActivityController::Initialized());
  UIBaseScreen::Show();
}

void UIHeader::ChangeMode(Mode mode) {
  const bool button = mode == Mode::Button;
  // A value outside the two modes is dropped before anything changes. For a valid one mode_ is set
  // even when the label, sprite or collider is missing.
  if (mode != Mode::Button && mode != Mode::Title) return;
  mode_ = mode;
  if (engine::UILabel* title = titleLabel.Get()) title->object().SetActive(!button);
  if (engine::UISprite* sheep = sheepSprite.Get()) sheep->object().SetActive(button);
  engine::Collider2D* collider = sheepCollider.Get();
  if (collider == nullptr) return;
  collider->SetEnabled(button);
  if (UIAnimatedWindow* w = Window()) w->UpdateCollider2D(*collider, true);
}

void UIHeader::ReturnToActivitiesSelector() {
  UIReturnActivityButton* button = activityButton.Get();
  if (button == nullptr) {
    engine::log::Error("UIHeader: there is no UIReturnActivityButton under '" + object().name() + "'");
    return;
  }
  engine::SendMessage(button->object(), "OnClick", {}, engine::SendMessageOptions::RequireReceiver);
}

void UIHeader::UpdateAnchor(engine::UIRoot& root) {
  engine::UIWidget* anchor = top.Get();
  if (anchor == nullptr) return;
  engine::Object& screen = root.object();
  // The middle value is a fraction of the root's area: left 0 and right 1 span its width, top 1 is
  // its upper edge. No bottom anchor is given here.
  anchor->SetAnchors({.left = {screen, 0, 0}, .right = {screen, 1, 0}, .top = {screen, 1, 0}});
}

void UIHeader::Awake() {
  UIBaseScreen::Awake();
  // Passing true includes inactive children. Until this has run, ActivityButton() returns null.
  auto buttons = object().GetComponentsInChildren<UIReturnActivityButton>(true);
  if (!buttons.empty()) activityButton = buttons.front();
  ChangeMode(startMode);
}

// Repeats the test made in Show, so the close button is also right when the header is enabled
// without a call to Show(mode).
void UIHeader::OnEnable() {
  if (engine::Object* button = closeButton.Get())
    button->SetActive(!Common::Logic::ActivityController::Initialized());
}

}  // namespace Common::Interface

#include "framework/interface/ui_activity_loading_screen.h"

#include "engine/text/format.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/shell_services.h"

namespace Common::Interface {

void UIActivityLoadingScreen::Show() {
  const int level = ShellServices::CurrentLevel();
  if (engine::UISprite* sheep = sheepSprite.Get()) {
    sheep->SetEnabled(level > 0);
    // Without a level (an activity being left) the sheep is hidden: no picture is looked up for it.
    if (level > 0) {
      sheep->SetSpriteName(engine::text::Format("header/{0}", level));
      sheep->MakePixelPerfect();
    }
  }
  originalText = LocaleManager::GetText("activity", "loading").ToString();
  SetText(originalText);
  // The window's show first: it switches the screen's object on, and a step only runs on an active one.
  UIBaseScreen::Show();
  StopCoroutine("AnimDots");
  StartCoroutine("AnimDots", AnimDots());
}

void UIActivityLoadingScreen::Show(const std::string& text) {
  SetText(text);
  UIBaseScreen::Show();
}

void UIActivityLoadingScreen::Hide() {
  StopCoroutine("AnimDots");
  UIBaseScreen::Hide();
}

void UIActivityLoadingScreen::SetText(const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

float UIActivityLoadingScreen::AnimTime() const {
  const UIAnimatedWindow* w = Window();
  return w != nullptr ? w->AnimTime() : 0.f;
}

bool UIActivityLoadingScreen::IsShown() const {
  const UIAnimatedWindow* w = Window();
  return w != nullptr && w->IsVisible();
}

engine::Connection UIActivityLoadingScreen::ConnectShown(std::function<void()> handler) {
  UIAnimatedWindow* w = Window();
  if (w == nullptr) return {};
  return w->OnShow.Connect([handler = std::move(handler)](UIWindow&) { handler(); });
}

engine::Routine UIActivityLoadingScreen::AnimDots() {
  SetText(originalText + "...");
  co_await engine::NextFrame();
}

}  // namespace Common::Interface

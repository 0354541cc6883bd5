#pragma once
// The loading screen shown while an activity scene is opened and while it is left: the level's
// sheep, the loading text with its dots, and the progress line the activity writes there.

#include <functional>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_base_screen.h"
#include "framework/logic/shell_menus.h"

namespace Common::Interface {

class UIActivityLoadingScreen : public UIBaseScreen, public Common::Logic::ILoadingScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIActivityLoadingScreen";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> sheepSprite;
  engine::Handle<engine::UILabel> label;
  // The loading text without its dots.
  std::string originalText;

  // The sheep of the current level (hidden with no level current), the text "activity" "loading",
  // "AnimDots", then the base show.
  void Show() override;
  // Sets the label, then the base show.
  void Show(const std::string& text);
  // Stops "AnimDots", then hides the window.
  void Hide() override;
  // Replaces the label's text: an activity writes its loading progress here.
  void SetText(const std::string& text);

  // The activity controller's view of it.
  void SetProgressText(const std::string& text) override { SetText(text); }
  float AnimTime() const override;
  bool IsShown() const override;
  engine::Connection ConnectShown(std::function<void()> handler) override;

 private:
  engine::Routine AnimDots();
};

}  // namespace Common::Interface

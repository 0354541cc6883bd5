#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_close_button.h"

namespace app::shell {

engine::UISprite& BuildBackground(engine::Object& root) {
  engine::Object& background = Node(root, "Background");
  // Drawn by a camera of its own under every activity, so an activity's pictures cover it.
  background.layer = kBackgroundLayer;
  background.AddComponent<engine::UIPanel>().SetDepth(depth::kBackground);
  // Wider than 16:9, so that wider screens are covered too.
  auto& sprite = background.AddComponent<engine::UISprite>();
  sprite.SetSpriteName("menu/background");
  sprite.SetDimensions(static_cast<int>(2 * kHalfWidth * 1.25f), static_cast<int>(2 * kHalfHeight * 1.25f));
  sprite.SetColor(colour::kIntro);
  return sprite;
}

CloseButtonParts BuildCloseButton(engine::Object& root) {
  engine::Object& holder = Node(root, "CloseButton");
  auto& window = AddScreenWindow(holder, {.panelDepth = depth::kCloseButton, .startsVisible = true});
  engine::Object& button = ButtonNode(holder, "Button", "menu/button_close", {870, kHalfHeight - 64}, 10);
  auto& close = button.AddComponent<Common::Interface::UICloseButton>();
  return {&holder, &window, &close};
}

}  // namespace app::shell

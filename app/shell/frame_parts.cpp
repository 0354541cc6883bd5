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
  // Covers every screen, keeping the picture's shape.
  auto& sprite = background.AddComponent<engine::UISprite>();
  sprite.SetSpriteName("menu/background");
  sprite.SetDimensions(kVirtualWidth, kVirtualHeight);
  sprite.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
  CoverScreen(sprite, root);
  sprite.SetColor(colour::kIntro);
  return sprite;
}

CloseButtonParts BuildCloseButton(engine::Object& root) {
  engine::Object& holder = Node(root, "CloseButton");
  auto& window = AddScreenWindow(holder, {.panelDepth = depth::kCloseButton, .startsVisible = true});
  engine::Object& corner = AnchoredNode(holder, "TopRight", root, at::kTopRight, {-90, -64});
  engine::Object& button = ButtonNode(corner, "Button", "menu/button_close", {}, 10);
  auto& close = button.AddComponent<Common::Interface::UICloseButton>();
  return {&holder, &window, &close};
}

}  // namespace app::shell

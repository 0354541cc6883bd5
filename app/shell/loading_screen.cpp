/*
 * Builds the loading screen: a tinted backdrop with a collider, a sheep sprite and a label, with
 * the last two handed to the screen's component.
 */
#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "framework/interface/ui_activity_loading_screen.h"

namespace app::shell {

using Common::Interface::UIActivityLoadingScreen;

UIActivityLoadingScreen& BuildLoadingScreen(engine::Object& root) {
  engine::Object& screen = Node(root, "LoadingScreen");
  AddScreenWindow(screen, {.panelDepth = depth::kLoadingScreen});
  auto& loading = screen.AddComponent<UIActivityLoadingScreen>();
  // The backdrop below gives this screen a background of its own.
  loading.changeBackground = false;

  // Covers the menus and takes every tap while an activity is opened or left.
  auto& backdrop = StretchedSprite(screen, "Backdrop", "menu/background", {}, {kVirtualWidth, kVirtualHeight},
                                   1, colour::kLoading);
  backdrop.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
  // The collider takes its size from the backdrop as built, before CoverScreen anchors it to the
  // root.
  AddBoxCollider(backdrop.object(), backdrop.localSize());
  CoverScreen(backdrop, root);

  loading.sheepSprite = SpriteNode(screen, "Sheep", "header/1", {0, 90}, 5, 1.6f);
  loading.label =
      LabelNode(screen, "Label", {0, -120}, {.fontSize = 68, .width = 1400, .height = 100, .bold = true});
  return loading;
}

}  // namespace app::shell

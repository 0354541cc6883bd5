/*
 * Builds the level selector screen under the given root: a logo, a row of three level buttons and
 * a help button in the bottom-right corner. The shared node helpers create the objects, then this
 * code adds the screen's own components and fills in their fields.
 */
#include <string>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "framework/interface/ui_level_dialog_button.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/interface/ui_level_selector_item.h"

namespace app::shell {

using Common::Interface::UILevelDialogButton;
using Common::Interface::UILevelSelector;
using Common::Interface::UILevelSelectorItem;

namespace {
constexpr float kLevelSpacing = 440;
constexpr float kLevelButtonScale = 1.25f;
}  // namespace

UILevelSelector& BuildLevelSelector(engine::Object& root) {
  engine::Object& screen = Node(root, "LevelSelector");
  AddScreenWindow(screen, {.panelDepth = depth::kLevelSelector});
  auto& selector = screen.AddComponent<UILevelSelector>();
  selector.backgroundColor = colour::kLevelSelector;

  SpriteNode(screen, "Logo", "menu/logo", {0, 395}, 5, 0.8f);
  engine::Object& levels = Node(screen, "Levels", {0, -20});
  for (int level = 1; level <= 3; ++level) {
    const std::string name = std::to_string(level);
    // The middle level sits at the centre of the row: level - 2 gives -1, 0 and 1, so the buttons
    // stand at x = -440, 0 and 440. The level number also ends the sprite path, so each level
    // needs a sprite of its own.
    engine::Object& button =
        ButtonNode(levels, "Level" + name, "selector/level_button/" + name,
                   {kLevelSpacing * static_cast<float>(level - 2), 0}, 10, kLevelButtonScale);
    auto& item = button.AddComponent<UILevelSelectorItem>();
    item.level = level;
    // Under the button, in its scaled units.
    item.countLabel =
        LabelNode(button, "Count", {0, -185}, {.fontSize = 52, .width = 240, .height = 70, .bold = true});
  }
  engine::Object& corner = AnchoredNode(screen, "BottomRight", root, at::kBottomRight, {-100, 90});
  ButtonNode(corner, "ButtonHelp", "menu/button_help", {}, 10).AddComponent<UILevelDialogButton>();
  return selector;
}

}  // namespace app::shell

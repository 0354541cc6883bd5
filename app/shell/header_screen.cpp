#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_activity_dialog_button.h"
#include "framework/interface/ui_close_button.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_return_activity_button.h"
#include "framework/interface/ui_return_level_button.h"

namespace app::shell {

using Common::Interface::UIHeader;

namespace {
constexpr float kBarHeight = 130;
constexpr float kRowY = -64;
}  // namespace

UIHeader& BuildHeader(engine::Object& root) {
  engine::Object& screen = Node(root, "Header");
  AddScreenWindow(screen, {.panelDepth = depth::kHeader});
  auto& header = screen.AddComponent<UIHeader>();
  header.changeBackground = false;
  header.startMode = UIHeader::Mode::Title;

  engine::Object& top = Node(screen, "Top", {0, kHalfHeight});
  auto& topWidget = top.AddComponent<engine::UIWidget>();
  topWidget.pivot = engine::UIWidget::Pivot::Top;
  topWidget.SetDimensions(static_cast<int>(2 * kHalfWidth), static_cast<int>(kBarHeight));
  header.top = topWidget;

  StretchedSprite(top, "Bar", "header/bar", {0, -kBarHeight / 2}, {2 * kHalfWidth + 40, kBarHeight}, 1,
                  {1, 1, 1, 0.92f});
  header.titleLabel =
      LabelNode(top, "Title", {0, kRowY + 4}, {.fontSize = 68, .width = 900, .height = 96, .bold = true});

  ButtonNode(top, "ButtonLevels", "menu/button_levels", {-870, kRowY}, 10)
      .AddComponent<Common::Interface::UIReturnLevelButton>();

  engine::Object& sheep = Node(top, "Sheep", {-735, kRowY});
  header.sheepSprite = AddSprite(sheep, "header/1", 10, 0.9f);
  header.sheepCollider = AddBoxCollider(sheep, {128, 128});
  sheep.AddComponent<Common::Interface::UIReturnActivityButton>();

  ButtonNode(top, "ButtonHelp", "menu/button_help", {735, kRowY}, 10)
      .AddComponent<Common::Interface::UIActivityDialogButton>();

  // Only for an activity scene run on its own; the shell has its own close button.
  engine::Object& close = ButtonNode(top, "CloseButton", "menu/button_close", {870, kRowY}, 10);
  close.AddComponent<Common::Interface::UICloseButton>();
  header.closeButton = close;
  return header;
}

}  // namespace app::shell

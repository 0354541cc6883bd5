/*
 * Builds the bar along the top of the screen with its title, the levels button and sheep on the
 * left, and the help and close buttons on the right. Everything hangs from one top node, and the
 * two button groups are anchored to its corners, so they follow its width. The header component is
 * given the parts it has to change later.
 */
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
constexpr auto kBarHeight = static_cast<float>(kEdgeBarHeight);
// Measured from the screen's top edge, where the top node sits, so negative is down.
constexpr float kRowY = -64;
}  // namespace

UIHeader& BuildHeader(engine::Object& root, engine::UIRoot& uiRoot) {
  engine::Object& screen = Node(root, "Header");
  AddScreenWindow(screen, {.panelDepth = depth::kHeader});
  auto& header = screen.AddComponent<UIHeader>();
  header.changeBackground = false;
  header.startMode = UIHeader::Mode::Title;

  // Across the top of every screen shape, its buttons in its two corners.
  engine::Object& top = Node(screen, "Top", {0, kHalfHeight});
  auto& topWidget = top.AddComponent<engine::UIWidget>();
  // With its pivot at the top the widget hangs down from the edge; a centred one would lie half
  // off the screen.
  topWidget.pivot = engine::UIWidget::Pivot::Top;
  topWidget.SetDimensions(kVirtualWidth, static_cast<int>(kBarHeight));
  header.top = topWidget;
  header.UpdateAnchor(uiRoot);

  EdgeBar(top, root, "Bar", at::kTop);
  header.titleLabel =
      LabelNode(top, "Title", {0, kRowY + 4}, {.fontSize = 68, .width = 900, .height = 96, .bold = true});

  engine::Object& left = AnchoredNode(top, "Left", top, at::kTopLeft, {90, kRowY});
  ButtonNode(left, "ButtonLevels", "menu/button_levels", {}, 10)
      .AddComponent<Common::Interface::UIReturnLevelButton>();

  // 90 + 135 = 225 units in from the left corner, matching the help button's 225 from the right.
  engine::Object& sheep = Node(left, "Sheep", {135, 0});
  header.sheepSprite = AddSprite(sheep, "header/1", 10, 0.9f);
  header.sheepCollider = AddBoxCollider(sheep, {128, 128});
  AddClickSound(sheep);
  sheep.AddComponent<Common::Interface::UIReturnActivityButton>();

  engine::Object& right = AnchoredNode(top, "Right", top, at::kTopRight, {-90, kRowY});
  ButtonNode(right, "ButtonHelp", "menu/button_help", {-135, 0}, 10)
      .AddComponent<Common::Interface::UIActivityDialogButton>();

  // Only for an activity scene run on its own; the shell has its own close button.
  engine::Object& close = ButtonNode(right, "CloseButton", "menu/button_close", {}, 10);
  close.AddComponent<Common::Interface::UICloseButton>();
  header.closeButton = close;
  return header;
}

}  // namespace app::shell

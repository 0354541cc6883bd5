#include <string>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_drag_scroll_view.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "framework/interface/ui_exit_confirmation.h"
#include "framework/interface/ui_message_dialog.h"

namespace app::shell {

using Common::Interface::UIExitConfirmation;
using Common::Interface::UIMessageDialog;

namespace {

constexpr int kDialogWidth = 1360;
constexpr float kDialogMinHeight = 360;
constexpr float kDialogMaxHeight = 860;
// Above the title and between it and the text (150 from the top edge), and below the text
// (kTextBottom), less the title's own height.
constexpr float kTextBottom = 60;
constexpr int kDialogPadding = 110;
constexpr float kTextTop = -150;
constexpr int kTextWidth = 1220;
constexpr int kCategories = 8;

// Dims what lies behind a dialog and takes the taps meant for it.
void AddBlocker(engine::Object& screen, engine::Object& root) {
  auto& blocker = StretchedSprite(screen, "Blocker", "dialog/panel", {}, {kVirtualWidth, kVirtualHeight}, 0,
                                  colour::kDim);
  AddBoxCollider(blocker.object(), blocker.localSize());
  // A little past every edge, so that a dialog growing in from small still covers the screen.
  CoverScreen(blocker, root, 40);
}

}  // namespace

UIMessageDialog& BuildMessageDialog(engine::Object& root) {
  // The dialog's own object stays active while it is hidden, so that its sound can start before its
  // show: the window shows and hides the panel under it.
  engine::Object& dialogObject = Node(root, "MessageDialog");
  engine::Object& screen = Node(dialogObject, "Panel");
  AddScreenWindow(dialogObject,
                  {.panelDepth = depth::kMessageDialog, .animTime = 0.3f, .scale = true, .target = &screen});
  dialogObject.AddComponent<engine::AudioSource>();
  auto& dialog = dialogObject.AddComponent<UIMessageDialog>();
  dialog.changeBackground = false;
  dialog.size = Range(kDialogMinHeight, kDialogMaxHeight);
  dialog.padding = kDialogPadding;

  AddBlocker(screen, root);
  dialog.background = StretchedSprite(screen, "Body", "dialog/panel", {}, {kDialogWidth, kDialogMaxHeight}, 1,
                                      engine::Color::White());

  engine::Object& top = Node(screen, "Top", {0, kDialogMaxHeight / 2});
  dialog.topAnchor = top;
  // One line, made smaller when a long title (or the help's large size) would not fit.
  dialog.titleLabel = LabelNode(
      top, "Title", {0, -30},
      {.fontSize = 64, .width = 1000, .height = 100, .bold = true, .pivot = engine::UIWidget::Pivot::Top});
  // The category's icon in the title row, inside the body's frame (the panel's picture has a margin of
  // about 50 units round its frame).
  auto& icon = SpriteNode(top, "Icon", "categories/1", {-kDialogWidth / 2 + 140, -80}, 5, 0.8f);
  dialog.icon = icon;
  dialog.iconList.push_back("");
  for (int c = 1; c <= kCategories; ++c) dialog.iconList.push_back("categories/" + std::to_string(c));
  dialog.close = ButtonNode(top, "Close", "menu/button_close", {kDialogWidth / 2 - 40, -20}, 10);

  const float clipHeight = kDialogMaxHeight + kTextTop - kTextBottom;
  engine::Object& scroll = Node(top, "Scroll", {0, kTextTop});
  auto& clip = scroll.AddComponent<engine::UIPanel>();
  clip.SetDepth(depth::kMessageDialog + 1);
  clip.clipping = engine::UIPanel::Clipping::Clip;
  clip.baseClipRegion = {0, -clipHeight / 2, static_cast<float>(kTextWidth + 20), clipHeight};
  auto& view = scroll.AddComponent<engine::UIScrollView>();
  view.movement = engine::UIScrollView::Movement::Vertical;
  dialog.scrollView = view;
  auto& text = LabelNode(scroll, "Text", {},
                         {.fontSize = 40,
                          .width = kTextWidth,
                          .height = 60,
                          .overflow = engine::UILabel::Overflow::ResizeHeight,
                          .pivot = engine::UIWidget::Pivot::Top});
  dialog.textLabel = text;
  // A long text is dragged up and down wherever it shows.
  text.autoResizeBoxCollider = true;
  AddBoxCollider(text.object(), text.localSize());
  text.object().AddComponent<engine::UIDragScrollView>().scrollView = view;

  engine::Object& bottom = Node(screen, "Bottom", {0, -kDialogMaxHeight / 2});
  dialog.bottomAnchor = bottom;
  engine::Object& icons = Node(bottom, "Icons", {0, 120});
  auto& grid = icons.AddComponent<engine::UIGrid>();
  grid.cellWidth = 150;
  grid.cellHeight = 150;
  grid.pivot = engine::UIWidget::Pivot::Center;
  for (int c = 1; c <= kCategories; ++c) {
    SpriteNode(icons, "Category" + std::to_string(c), "categories/" + std::to_string(c), {}, 5);
  }
  dialog.gridContainer = icons;
  // The settings' erase button goes on this one (the dialog shows it only when asked).
  engine::Object& button = ButtonNode(bottom, "Button", "menu/button_delete", {0, 100}, 10, 1.3f);
  dialog.buttonWidget = button.GetComponent<engine::UIWidget>();
  return dialog;
}

UIExitConfirmation& BuildExitConfirmation(engine::Object& root) {
  engine::Object& screen = Node(root, "ExitConfirmation");
  AddScreenWindow(screen, {.panelDepth = depth::kExitConfirmation, .animTime = 0.3f, .scale = true});
  auto& confirmation = screen.AddComponent<UIExitConfirmation>();
  confirmation.changeBackground = false;

  AddBlocker(screen, root);
  StretchedSprite(screen, "Body", "dialog/panel", {}, {1000, 520}, 1, engine::Color::White());
  LabelNode(screen, "Title", {0, 110}, {.fontSize = 64, .width = 860, .height = 170, .bold = true}, "",
            "menu_exit_title");
  confirmation.yesButton = ButtonNode(screen, "ButtonYes", "menu/button_yes", {-170, -100}, 10, 1.2f);
  confirmation.noButton = ButtonNode(screen, "ButtonNo", "menu/button_no", {170, -100}, 10, 1.2f);
  return confirmation;
}

}  // namespace app::shell

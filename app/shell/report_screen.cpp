#include <string>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_shared_font_size.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_report.h"
#include "framework/interface/ui_report_activity_item.h"
#include "framework/interface/ui_report_page.h"

namespace app::shell {

using Common::Interface::UIReport;
using Common::Interface::UIReportActivityItem;
using Common::Interface::UIReportPage;

namespace {

// Over the settings screen it opens from.
constexpr int kReportDepth = depth::kActivitySelector + 20;

// Two facing pages of three rows of three tiles. A tile reaches 110 units above its centre (its icon)
// and 120 below (its title), and titles are kLabelWidth wide; the paper's frame takes about 52 units
// of each side: the cells leave every title and icon inside the paper, clear of its frame.
constexpr float kPageX = 425;
constexpr float kPageY = -40;
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 790;
constexpr float kCellWidth = 235;
constexpr float kCellHeight = 225;
constexpr float kFirstRowY = 230;
constexpr int kLabelWidth = 200;
constexpr int kTilesPerRow = 3;
constexpr int kIconBox = 150;
constexpr engine::Color kPaper{1.f, 0.99f, 0.95f, 1.f};
constexpr engine::Color kDesk{0.80f, 0.90f, 0.97f, 1.f};

UIReportPage& PageNode(engine::Object& screen, std::string name, float x) {
  engine::Object& page = Node(screen, std::move(name), {x, kPageY});
  StretchedSprite(page, "Paper", "dialog/panel", {}, {kPageWidth, kPageHeight}, 2, kPaper);
  // The first cell at the top left, so a short page fills from its top like a book.
  engine::Object& tiles = Node(page, "Tiles", {-kCellWidth, kFirstRowY});
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Horizontal;
  grid.maxPerLine = kTilesPerRow;
  grid.cellWidth = kCellWidth;
  grid.cellHeight = kCellHeight;
  grid.pivot = engine::UIWidget::Pivot::TopLeft;
  // The titles of a page in one size.
  tiles.AddComponent<engine::UISharedFontSize>().fontSize = 27;
  auto& viewer = page.AddComponent<UIReportPage>();
  viewer.itemTemplate = ReportTilePrefab();
  viewer.container = tiles;
  viewer.grid = grid;
  return viewer;
}

}  // namespace

engine::Prefab ReportTilePrefab() {
  return {"ReportTile", [](engine::Object& tile) {
            tile.layer = kUiLayer;
            auto& item = tile.AddComponent<UIReportActivityItem>();
            engine::Object& root = Node(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(static_cast<int>(kCellWidth), static_cast<int>(kCellHeight));
            item.root = rootWidget;

            engine::Object& box = Node(root, "IconBox", {0, 34});
            box.AddComponent<engine::UIWidget>().SetDimensions(kIconBox, kIconBox);
            auto& icon = SpriteNode(root, "Icon", "a_1_1_1", {0, 34}, 5);
            auto& fit = icon.object().AddComponent<StretchTexture>();
            fit.widget = box.GetComponent<engine::UIWidget>();
            fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;
            item.icon = icon;
            SpriteNode(root, "Tick", "misc/tick", {62, -22}, 6, 0.6f);
            item.label =
                LabelNode(root, "Label", {0, -82},
                          {.fontSize = 27, .width = kLabelWidth, .height = 72, .bold = true, .depth = 5});
          }};
}

UIReport& BuildReport(engine::Object& root) {
  engine::Object& screen = Node(root, "Report");
  AddScreenWindow(screen, {.panelDepth = kReportDepth});
  auto& report = screen.AddComponent<UIReport>();
  // The settings' colour stays on the shared background beneath; the report has a desk of its own.
  report.changeBackground = false;

  // Covers the settings and takes every tap meant for them.
  auto& desk =
      StretchedSprite(screen, "Desk", "menu/background", {}, {kVirtualWidth, kVirtualHeight}, 1, kDesk);
  desk.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
  AddBoxCollider(desk.object(), desk.localSize());
  CoverScreen(desk, root);
  EdgeBar(screen, root, "Bar", at::kTop, 3);
  LabelNode(AnchoredNode(screen, "Top", root, at::kTop, {0, -60}), "Title", {},
            {.fontSize = 64, .width = 1200, .height = 96, .bold = true}, "", "menu_report_title");
  engine::Object& topRight = AnchoredNode(screen, "TopRight", root, at::kTopRight, {-90, -64});
  report.hide = ButtonNode(topRight, "ButtonClose", "menu/button_close", {}, 10);

  report.leftPage = PageNode(screen, "LeftPage", -kPageX);
  report.rightPage = PageNode(screen, "RightPage", kPageX);
  report.arrowLeft = ButtonNode(screen, "ArrowLeft", "menu/arrow_left", {-kHalfWidth + 58, kPageY}, 10, 0.9f);
  report.arrowRight =
      ButtonNode(screen, "ArrowRight", "menu/arrow_right", {kHalfWidth - 58, kPageY}, 10, 0.9f);
  report.emptyLabel =
      LabelNode(screen, "EmptyLabel", {-kPageX, kPageY},
                {.fontSize = 52, .width = 640, .height = 300, .depth = 10}, "", "menu_report_empty");
  return report;
}

}  // namespace app::shell

/*
 * Builds the screen on which an activity is picked: a sheep picture, a grid of tiles and a label
 * for a level with nothing in it. The selector component holds the screen's parts and passes the
 * choice of tiles to a viewer, which has the tile prefab and the grid to lay the tiles out in. The
 * tiles themselves are not made here, only the recipe for them.
 */
#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_shared_font_size.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_activity_item.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_activity_viewer.h"

namespace app::shell {

using Common::Interface::UIActivityItem;
using Common::Interface::UIActivitySelector;
using Common::Interface::UIActivityViewer;

namespace {
constexpr int kTileSize = 220;
// A cell is 4 units wider and 14 taller than the 220 tile, which leaves narrow gaps between
// columns and wider ones between rows; a full column takes 3 * 234 = 702 units.
constexpr float kCellWidth = 224;
constexpr float kCellHeight = 234;
// One column per category: the level's three activities of a category one above the other.
constexpr int kTilesPerColumn = 3;
}  // namespace

// The lambda captures nothing and works only on the object it is given, so the prefab stays usable
// after this function has returned.
engine::Prefab ActivityTilePrefab() {
  return {"ActivityTile", [](engine::Object& tile) {
            tile.layer = kUiLayer;
            auto& item = tile.AddComponent<UIActivityItem>();
            AddBoxCollider(tile, {kTileSize, kTileSize});
            AddClickSound(tile);

            engine::Object& root = Node(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(kTileSize, kTileSize);
            item.root = rootWidget;
            SpriteNode(root, "Background", "selector/tile/background", {}, 1);
            item.icon = SpriteNode(root, "Icon", "a_1_1_1", {}, 2);
            item.border = SpriteNode(root, "Border", "selector/tile/border", {}, 3);

            // The tile reaches 110 units from its centre, so the mark sits 30 in from the top and
            // right edges.
            engine::Object& status = Node(root, "Status", {80, 80});
            SpriteNode(status, "Mark", "selector/tile/completed", {}, 4);
            item.statusContainer = status;

            const TitlePlate plate = TitlePlateNode(root, -96, 20);
            item.labelBackground = *plate.background;
            item.label = *plate.label;
            item.labelContainer = *plate.container;
          }};
}

UIActivitySelector& BuildActivitySelector(engine::Object& root) {
  engine::Object& screen = Node(root, "ActivitySelector");
  AddScreenWindow(screen, {.panelDepth = depth::kActivitySelector});
  auto& selector = screen.AddComponent<UIActivitySelector>();
  // The level's colour is the background here; the base colour would only be tweened over at once.
  selector.changeBackground = false;

  selector.sheepSprite = SpriteNode(screen, "Sheep", "selector/level/1", {0, -410}, 5, 0.8f);

  engine::Object& tiles = Node(screen, "Tiles", {0, 48});
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Vertical;
  // With a vertical arrangement this limits a column, so the fourth tile starts the second column.
  // The tiles must therefore come category by category.
  grid.maxPerLine = kTilesPerColumn;
  grid.cellWidth = kCellWidth;
  grid.cellHeight = kCellHeight;
  grid.pivot = engine::UIWidget::Pivot::Center;
  // The titles of a level in one size, though one shows at a time.
  tiles.AddComponent<engine::UISharedFontSize>().fontSize = 30;
  auto& viewer = tiles.AddComponent<UIActivityViewer>();
  viewer.itemTemplate = ActivityTilePrefab();
  viewer.grid = grid;
  selector.viewer = viewer;

  selector.emptyLabel = LabelNode(screen, "EmptyLabel", {0, 60},
                                  {.fontSize = 64, .width = 1400, .height = 120}, "", "menu_empty_level");
  return selector;
}

}  // namespace app::shell

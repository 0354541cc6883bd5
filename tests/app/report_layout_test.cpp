// The report on the shipped data with every activity completed: on every screen of pages, each
// tile's icon and title lie inside its page's paper, clear of the paper's frame.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_root.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/ui_report.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

// Units of the paper's picture taken by its frame and shadow, on each side.
constexpr float kFrame = 50;

// An edge that touches counts as inside. A box is refused only when one of its four edges passes
// the outer one.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(ReportLayout, EveryTitleAndIconLiesInsideItsPaperOnEveryScreenOfPages) {
  engine::NullDisplay display(1024, 768);
  // The current display is a plain pointer to a local, so it is cleared at the end of the test.
  // The inner block makes the world and the temporary folders go away before that.
  engine::Display::SetCurrent(&display);
  {
    engine::test::TempDataFolders folders;
    engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
    std::string activities;
    // 8 categories by 3 levels by 3 ids gives 72 completed entries, the number of tiles counted at
    // the end.
    for (int c = 1; c <= 8; ++c)
      for (int l = 1; l <= 3; ++l)
        for (int i = 1; i <= 3; ++i)
          activities += "<activity category=\"" + std::to_string(c) + "\" level=\"" + std::to_string(l) +
                        "\" id=\"" + std::to_string(i) + "\"></activity>";
    // The file has to be in place before scene 0 loads, so that the shell starts with a full
    // report.
    engine::test::TempDataFolders::Put(
        folders.Persistent() + "/report.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><activities>" + activities + "</activities></data>");
    engine::testing::World world;
    app::RegisterScenes(world.world());
    world->LoadSceneNow(0);
    ASSERT_TRUE(world.RunUntil(
        [&] {
          const engine::Object* start = world->Find("UI Root/Intro/Content/ButtonStart");
          return start != nullptr && engine::IsTappable(*start);
        },
        1200));
    auto& report =
        dynamic_cast<Common::Interface::UIReport&>(*Common::Interface::InterfaceManager::Current()->Report());
    report.Show();
    world.RunFor(1);
    // The frame is given in UI units while the inspected rectangles are in screen pixels. With an
    // adjustment of 0.5, for example, 50 units become 100 pixels.
    const float pixelsPerUnit =
        1 / world->Find("UI Root")->GetComponent<engine::UIRoot>()->pixelSizeAdjustment();
    int tiles = 0;
    for (int screen = 0; screen < 4; ++screen) {
      SCOPED_TRACE(screen);
      for (const char* pageName : {"LeftPage", "RightPage"}) {
        engine::Object* page = world->Find(std::string("UI Root/Report/") + pageName);
        ASSERT_NE(page, nullptr);
        engine::Rect paper = engine::InspectUIObject(*page->Find("Paper")).screenRect;
        const float frame = kFrame * pixelsPerUnit;
        // The origin moves in by one frame and the size loses two, so both sides shrink alike: x
        // 100 and width 400 with a frame of 25 become 125 and 350.
        paper = {paper.x + frame, paper.y + frame, paper.width - 2 * frame, paper.height - 2 * frame};
        engine::Object* grid = page->Find("Tiles");
        for (int i = 0; i < grid->childCount(); ++i) {
          engine::Object& tile = grid->child(i);
          // Inactive tiles are neither measured nor counted, which keeps the total equal to the
          // tiles really shown.
          if (!tile.activeSelf()) continue;
          ++tiles;
          for (const char* part : {"Root/Label", "Root/IconBox"}) {
            EXPECT_TRUE(Inside(engine::InspectUIObject(*tile.Find(part)).screenRect, paper))
                << tile.name() << " " << part << " on the " << pageName;
          }
        }
      }
      report.OnNextClick();
      world.RunFor(1);
    }
    // Without this count the test would pass on a report with no tiles. 72 over four screens of
    // two pages is nine to a page.
    EXPECT_EQ(tiles, 72);
  }
  engine::Display::SetCurrent(nullptr);
}

}  // namespace

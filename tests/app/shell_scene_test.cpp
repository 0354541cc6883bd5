// The shell scene as the app builds it, on the shipped data: the first start, the screens it wires
// together, and the road from the intro into a level.

#include "app/shell_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/input/input.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/ui_activity_item.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/logic/activity_controller.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using Common::Interface::InterfaceManager;
using Common::Logic::ActivityController;

// Gives each test its own temporary folders, a 1280x720 display without a window and a fresh
// world. The members are built before the constructor's body runs, so the display exists when it
// becomes the current one, and the destructor clears it before the members go. Loading the scene
// is left to Start, which a test must call before it uses the button or the menus.
class ShellSceneTest : public ::testing::Test {
 protected:
  ShellSceneTest() : display(1280, 720) {
    engine::Display::SetCurrent(&display);
    engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
  }
  ~ShellSceneTest() override { engine::Display::SetCurrent(nullptr); }

  // Runs until `done` holds; the number of frames it took, or -1.
  template <class F>
  int FramesUntil(F&& done, int limit = 1200) {
    // The condition is tested before each step and once more after the last one. A result of 0
    // means that it held already, so callers that ask for more than 0 reject both a timeout and a
    // wait that never had to wait.
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return frame;
      world.Step();
    }
    return done() ? limit : -1;
  }
  bool Still(const Common::Interface::UIBaseScreen& screen) {
    // A window can be visible while it is still moving into place, so both are asked before a test
    // goes on to use the screen.
    return screen.Window()->IsVisible() && !screen.Window()->IsAnimating();
  }
  void Start() {
    app::RegisterScenes(world.world());
    world->LoadSceneNow(0);
  }
  // The result of the search is used without a null check, so this may be called only while the
  // intro is in the scene.
  engine::Object& StartButton() { return *world->Find("UI Root/Intro/Content/ButtonStart"); }
  InterfaceManager& Menus() { return *InterfaceManager::Current(); }

  engine::test::TempDataFolders folders;
  engine::NullDisplay display;
  engine::testing::World world;
};

TEST_F(ShellSceneTest, AFirstStartWritesBothStateFilesEmptyAndOffersTheStartButtonOnceTheListIsIn) {
  Start();
  const std::string persistent = folders.Persistent();
  // Created at once, before any frame.
  EXPECT_EQ(engine::test::TempDataFolders::Get(persistent + "/report.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities></activities>\n</data>\n");
  EXPECT_EQ(engine::test::TempDataFolders::Get(persistent + "/settings.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities></activities>\n  "
            "<teacherModeOn>false</teacherModeOn>\n</data>\n");
  world.Step();
  // The button must not take touches while the list is still loading. This also makes the wait
  // below begin with a condition that is false.
  EXPECT_FALSE(engine::IsTappable(StartButton()));
  EXPECT_TRUE(world->Find("UI Root/Intro/Loading/Indicator") != nullptr);

  const int frames = FramesUntil([this] { return engine::IsTappable(StartButton()); });
  ASSERT_GT(frames, 0);
  const ActivityController& controller = *ActivityController::Instance();
  EXPECT_TRUE(controller.Loaded());
  EXPECT_EQ(controller.Activities().size(), 72u);
  // The indicator does not have to vanish in the same frame the button becomes tappable. This
  // gives it 0.6 s to go.
  world.RunFor(0.6f);
  EXPECT_EQ(world->Find("UI Root/Intro/Loading"), nullptr) << "the indicator goes once the content is in";
  // Only recorded with the test's results, not checked against a limit.
  RecordProperty("FramesToStartButton", frames);
}

TEST_F(ShellSceneTest, EveryScreenIsWiredAndEachLevelColoursItsSelectorAndItsTiles) {
  Start();
  InterfaceManager& menus = Menus();
  EXPECT_NE(menus.background.Get(), nullptr);
  EXPECT_NE(menus.Intro(), nullptr);
  EXPECT_NE(menus.LevelSelector(), nullptr);
  EXPECT_NE(menus.Header(), nullptr);
  EXPECT_NE(menus.ActivitySelector(), nullptr);
  EXPECT_NE(menus.ActivityLoadingScreen(), nullptr);
  EXPECT_NE(menus.MessageDialog(), nullptr);
  EXPECT_NE(menus.ExitConfirmation(), nullptr);
  EXPECT_NE(menus.CloseButton(), nullptr);
  EXPECT_NE(menus.Header()->ActivityButton(), nullptr);
  ASSERT_GT(FramesUntil([this] { return engine::IsTappable(StartButton()); }), 0);

  // Each round starts and ends at the intro at rest, so all three levels are entered by the same
  // road and a colour left over from the round before would be noticed.
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    menus.Intro()->OnButtonClick();
    ASSERT_GT(FramesUntil([&] { return Still(*menus.LevelSelector()); }), 0);
    // Items count from 0 and levels from 1, so level 1 is item 0. With too few items, at throws
    // instead of reading past the end.
    menus.LevelSelector()->OnItemSelected(
        *menus.LevelSelector()->Items().at(static_cast<std::size_t>(level - 1)));
    ASSERT_GT(FramesUntil([&] { return Still(*menus.ActivitySelector()); }), 0);
    // The selector being at rest is not enough for the checks that follow. The extra time comes
    // before the colours are compared and the tiles are tested for touches.
    world.RunFor(1.5f);
    EXPECT_EQ(menus.background->color(), ActivityController::GetColorFromLevel(level));
    const auto tiles = menus.ActivitySelector()->viewer->GetUsedItems();
    // One level holds 8 categories of 3 activities, which is 24 of the 72.
    ASSERT_EQ(tiles.size(), 24u);
    for (Common::Interface::UIActivityItem* tile : tiles) {
      EXPECT_EQ(tile->Data()->Level(), level);
      // Two colours are at work: the background follows the level, while each tile's border
      // follows the category of its own activity.
      EXPECT_EQ(tile->border->color(), ActivityController::GetColorFromCategory(tile->Data()->Category()));
      EXPECT_TRUE(engine::IsTappable(tile->object())) << tile->object().name();
    }
    EXPECT_EQ(menus.Header()->titleLabel->text(), "Nivel " + std::to_string(level));
    // Back to the levels, and back to the intro.
    menus.ActivitySelector()->Hide();
    // Hiding the activity selector is enough to bring the levels back. No other call is made here.
    ASSERT_GT(FramesUntil([&] { return Still(*menus.LevelSelector()); }), 0);
    menus.LevelSelector()->OnReturn();
    ASSERT_GT(FramesUntil([&] { return Still(*menus.Intro()); }), 0);
  }
}

TEST_F(ShellSceneTest, TheScreenKeyboardComesWithAFocusedFieldAndTypesIntoIt) {
  Start();
  ASSERT_GT(FramesUntil([this] { return engine::IsTappable(StartButton()); }), 0);
  const std::string keys = "UI Root/Keyboard/Keys/";
  EXPECT_EQ(world->Find(keys + "A"), nullptr) << "hidden without a focused field";

  // A field of an activity's, anywhere in the world.
  engine::Object& o = world.CreateObject("Field");
  auto& field = o.AddComponent<engine::UIInput>();
  field.label = o.AddChild("Label").AddComponent<engine::UILabel>();
  field.Select();
  world.Step();
  std::vector<std::string> names;
  // Each letter becomes a string of one character. The keys added after the loop have names longer
  // than one byte, Ñ and Ç included, so a char could not hold them.
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (const char* name : {"Ñ", "Ç", "Space", "Delete", "OK"}) names.emplace_back(name);
  for (const std::string& name : names) {
    const engine::Object* key = world->Find(keys + name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_TRUE(engine::IsTappable(*key)) << name;
  }

  // Taps on the screen, where a child would touch the keys.
  auto tap = [&](const std::string& name) {
    // The key is looked up again for each tap, and the touch goes to its point on the screen, so a
    // covered key would not type. A failed assertion here leaves only this helper, not the test.
    const auto point = engine::TouchPointOf(*world->Find(keys + name));
    ASSERT_TRUE(point.has_value()) << name;
    auto& input = world->Service<engine::Input>();
    // Press and release each get a frame of their own, so the UI sees the touch go down before it
    // goes up.
    input.InjectTouch(0, engine::TouchPhase::Began, *point);
    world.Step();
    input.InjectTouch(0, engine::TouchPhase::Ended, *point);
    world.Step();
  };
  for (const char* name : {"P", "A", "U", "Space", "Ñ", "Delete", "Ç"}) tap(name);
  // The field grows to "pau " and then "pau ñ". Delete removes the whole ñ, although it is two
  // bytes long, and Ç follows. Keys named in capitals type small letters.
  EXPECT_EQ(field.value(), "pau ç");
  tap("OK");
  // The focus goes with the tap itself, while the keyboard is given one more frame before it must
  // be gone.
  EXPECT_FALSE(field.isFocused());
  world.Step();
  EXPECT_EQ(world->Find(keys + "A"), nullptr);
}

}  // namespace

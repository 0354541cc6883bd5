/*
 * Tests how the activity controller reads its listings, answers queries, gives colours and moves
 * between the menus and an activity. Most tests write listing files, start the shell and then
 * compare lists, log messages and recorded menu events word for word. The road tests follow the
 * phase from Idle through loading to Running and back, stepping the world until the wanted phase
 * is reached. The log and the menu events gather up over a test, so they are cleared or taken
 * before a step whose own output is to be compared.
 */
#include "framework/logic/activity_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "foundation/config/config.h"
#include "framework/logic/activity.h"
#include "tests/framework/shell_fixture.h"

namespace {

using Common::DataModel::ActivityDataPtr;
using Common::Logic::Activity;
using Common::Logic::ActivityController;
using Phase = ActivityController::Phase;
using ReturnMode = ActivityController::ReturnMode;

// Writes each activity as "category.level.id" and keeps the order of the list, so a comparison
// checks the order as well.
std::vector<std::string> Triples(const std::vector<ActivityDataPtr>& list) {
  std::vector<std::string> out;
  for (const auto& a : list) {
    out.push_back(std::to_string(a->Category()) + "." + std::to_string(a->Level()) + "." +
                  std::to_string(a->Id()));
  }
  return out;
}

class ActivityControllerTest : public framework_test::ShellTest {
 protected:
  // Fills `groups` and writes a listing for each triple that agrees with its folder. The scene
  // index comes from the controller: in these tests 1.1.1 is scene 2, 1.1.2 is 3, 1.2.1 is 5 and
  // 2.1.1 is 11. Call it before StartShell, or the controller has nothing to read.
  void List(const std::vector<std::array<int, 3>>& triples) {
    groups = framework_test::GroupsOf(triples);
    for (const auto& t : triples)
      PutListing(
          t[0], t[1], t[2],
          framework_test::ActivityXml(t[0], t[1], t[2], ActivityController::SceneIndexOf(t[0], t[1], t[2])));
  }
  // Writes only the file and leaves `groups` alone. After List it replaces a good listing; for a
  // triple not listed it gives a file that no group names.
  void PutListing(int c, int l, int i, const std::string& text) {
    Put(folders.Shipped() + "/a_" + std::to_string(c) + "_" + std::to_string(l) + "_" + std::to_string(i) +
            "/xmls/activity.xml",
        text);
  }
  int loadedEvents = 0;
  // Kept in the fixture so that a handler stays connected after the lambda or block that connected
  // it has ended.
  std::vector<engine::ScopedConnection> connections;
};

TEST_F(ActivityControllerTest, ReadsEveryEnabledListingInOrderAndLeavesOutAMissingOrBrokenOne) {
  // Given out of order on purpose; the result has to come sorted by category, level and id.
  List({{2, 1, 1}, {1, 2, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}});
  PutListing(1, 1, 2, "<data><category>1</category><level>1");  // broken
  const std::string missing = folders.Shipped() + "/a_1_1_3/xmls/activity.xml";
  // The group still names 1.1.3, so the controller asks for a file that is no longer there.
  std::filesystem::remove(missing);
  PutListing(3, 1, 1, framework_test::ActivityXml(3, 1, 1, 20));  // there, but not enabled
  // Connected while the controller is being set up, because after StartShell the event may already
  // have passed.
  setUpController = [this](ActivityController& controller) {
    connections.emplace_back(controller.OnLoaded.Connect([this](ActivityController&) { ++loadedEvents; }));
  };
  StartShell();
  world.RunFrames(10);

  EXPECT_TRUE(ActivityController::Initialized());
  EXPECT_TRUE(Controller().Loaded());
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(Triples(Controller().Activities()), (std::vector<std::string>{"1.1.1", "1.2.1", "2.1.1"}));
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  // rfind with position 0 gives 0 only when the text starts with the prefix. The parser's own
  // words in the brackets are left unchecked.
  EXPECT_EQ(
      errors[0].rfind(
          "ActivityController: '" + folders.Shipped() + "/a_1_1_2/xmls/activity.xml' could not be read (", 0),
      0u)
      << errors[0];
  EXPECT_EQ(errors[1].rfind("Error Downloading in queue: '", 0), 0u) << errors[1];
  EXPECT_NE(errors[1].find(missing), std::string::npos) << errors[1];
}

TEST_F(ActivityControllerTest, RefusesAListingThatDisagreesWithItsFolderOrRepeatsAnother) {
  // Each would open another activity from its tile, record the wrong one, or add a tile to a level
  // with no room for it.
  List({{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {2, 1, 1}});
  PutListing(1, 1, 2, framework_test::ActivityXml(1, 1, 2, 2));   // 1.1.1's scene
  PutListing(1, 1, 3, framework_test::ActivityXml(2, 1, 1, 11));  // another category's, whole
  PutListing(1, 2, 1, framework_test::ActivityXml(1, 0, 1, 5));   // level 0
  PutListing(1, 2, 2, framework_test::ActivityXml(1, 2, 3, 6));   // another id, its own scene
  // One folder listed twice reads one file twice.
  groups[0].levels[0].ids.push_back({1, true});
  StartShell();
  world.RunFrames(10);

  ASSERT_TRUE(Controller().Loaded());
  EXPECT_EQ(Triples(Controller().Activities()), (std::vector<std::string>{"1.1.1", "2.1.1"}));
  const std::string start = "ActivityController: '" + folders.Shipped();
  const std::string end = "; the activity is left out of the list";
  // The messages come in the order of the groups, and one listing gives one message even with two
  // reasons, joined by "and". The scene is named only where it is wrong: 1.2.1 and 1.2.2 give
  // their own scenes, 5 and 6, so only their names are at fault.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          start +
                              "/a_1_1_2/xmls/activity.xml' gives the scene 2 but activity 1.1.2 is the "
                              "scene 3, and gives the scene 2 of activity 1.1.1, listed already" +
                              end,
                          start +
                              "/a_1_1_3/xmls/activity.xml' names activity 2.1.1 but lies in the folder "
                              "a_1_1_3, and gives the scene 11 but activity 1.1.3 is the scene 4" +
                              end,
                          start + "/a_1_1_1/xmls/activity.xml' repeats activity 1.1.1, listed already" + end,
                          start +
                              "/a_1_2_1/xmls/activity.xml' names activity 1.0.1 but lies in the folder "
                              "a_1_2_1" +
                              end,
                          start +
                              "/a_1_2_2/xmls/activity.xml' names activity 1.2.3 but lies in the folder "
                              "a_1_2_2" +
                              end,
                      }));
}

TEST_F(ActivityControllerTest, TheDefaultListNamesAll72AndEnablesOnlyTheScenesThatExist) {
  // Scenes 2 and 5 are the indices of 1.1.1 and 1.2.1. The default groups are made from the world,
  // so the scenes have to be registered first.
  world->RegisterScene(2, "a_1_1_1", [](engine::World&, engine::Scene&) {});
  world->RegisterScene(5, "a_1_2_1", [](engine::World&, engine::Scene&) {});
  ActivityController& controller = world.CreateObject("Shell").AddComponent<ActivityController>();
  controller.groups = ActivityController::DefaultGroups(world.world());
  ASSERT_EQ(controller.groups.size(), 8u);
  std::vector<std::string> enabled;
  for (const auto& g : controller.groups) {
    ASSERT_EQ(g.levels.size(), 3u);
    for (const auto& l : g.levels) {
      // A level stays enabled even when none of its scenes exists; only the single ids are
      // switched off.
      EXPECT_TRUE(l.enabled);
      ASSERT_EQ(l.ids.size(), 3u);
      for (const auto& i : l.ids) {
        if (i.enabled)
          enabled.push_back(std::to_string(g.category) + "." + std::to_string(l.id) + "." +
                            std::to_string(i.id));
      }
    }
  }
  EXPECT_EQ(enabled, (std::vector<std::string>{"1.1.1", "1.2.1"}));
  // 8 categories of 3 levels with 3 ids each make 72. This count takes in the disabled ones, the
  // next does not.
  EXPECT_EQ(controller.ActivityCount(), 72);
  EXPECT_EQ(controller.EnabledActivityCount(), 2);
}

TEST_F(ActivityControllerTest, AnswersQueriesByTripleLevelAndSelection) {
  List({{1, 1, 1}, {1, 2, 1}, {1, 2, 3}, {2, 2, 2}, {3, 3, 1}, {4, 2, 1}});
  StartShell();
  ActivityController& c = Controller();
  // A level is gathered across the categories, in category order; false asks for the selected and
  // the unselected alike.
  EXPECT_EQ(Triples(c.GetActivitiesDataFromLevel(2, false)),
            (std::vector<std::string>{"1.2.1", "1.2.3", "2.2.2", "4.2.1"}));
  // Two are selected on different levels, and a third, 4.2.1, is completed without being selected.
  // Level 2 then has one selected and one completed activity, which keeps the two marks apart.
  c.GetActivityData(2, 2, 2)->SetSelected(true);
  c.GetActivityData(1, 1, 1)->SetSelected(true);
  c.GetActivityData(4, 2, 1)->SetCompleted(true);
  EXPECT_EQ(Triples(c.GetActivitiesDataFromLevel(2, true)), std::vector<std::string>{"2.2.2"});
  EXPECT_EQ(Triples(c.GetActivitiesData(true)), (std::vector<std::string>{"1.1.1", "2.2.2"}));
  EXPECT_EQ(c.GetActivitiesData(false).size(), 6u);
  ActivityController::SetCurrentLevel(3);
  // Without a level argument the current level, just set to 3, is used.
  EXPECT_EQ(Triples(c.GetActivitiesDataFromLevel(false)), std::vector<std::string>{"3.3.1"});
  // An unknown triple gives null.
  EXPECT_EQ(c.GetActivityData(9, 1, 1), nullptr);
  EXPECT_EQ(c.GetActivityData(1, 1, 1)->Title()["es"], "Actividad 1.1.1");
  EXPECT_EQ(c.GetActivityCount(2), 4);
  EXPECT_EQ(c.GetCompletedActivityCount(2), 1);
  EXPECT_EQ(c.GetCompletedActivityCount(1), 0);
}

TEST_F(ActivityControllerTest, LevelColoursAreBoundsCheckedAndCategoryColoursComeFromTheConfiguration) {
  struct Case {
    int level;
    Common::Logic::Color32 colour;
    bool logged;
  };
  // Levels 1 to 3 have a colour. The cases on either side, 0, -1 and 4, have to give white and an
  // error instead of reading past the table.
  const Case cases[] = {{1, {237, 211, 152, 255}, false}, {2, {215, 151, 123, 255}, false},
                        {3, {157, 196, 226, 255}, false}, {0, {255, 255, 255, 255}, true},
                        {-1, {255, 255, 255, 255}, true}, {4, {255, 255, 255, 255}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    world.log().Clear();
    EXPECT_EQ(Activity::GetLevelColor(c.level), c.colour);
    const engine::Color f = ActivityController::GetColorFromLevel(c.level);
    EXPECT_FLOAT_EQ(f.r, c.colour.r / 255.f);
    EXPECT_FLOAT_EQ(f.b, c.colour.b / 255.f);
    // Two errors for a bad level, as both GetLevelColor and GetColorFromLevel were called in this
    // round and each call logs.
    EXPECT_EQ(Errors().size(), c.logged ? 2u : 0u);
  }

  Put(folders.Shipped() + "/config.xml",
      "<config><vars><var name=\"category_3_color\">4A90E2</var></vars></config>");
  Config& config = world.CreateObject("Config").AddComponent<Config>();
  config.Load();
  const engine::Color colour = ActivityController::GetColorFromCategory(3);
  // Two hex digits make one channel: 4A is 74, 90 is 144 and E2 is 226, each divided by 255. With
  // six digits alpha is 1.
  EXPECT_FLOAT_EQ(colour.r, 74 / 255.f);
  EXPECT_FLOAT_EQ(colour.g, 144 / 255.f);
  EXPECT_FLOAT_EQ(colour.b, 226 / 255.f);
  EXPECT_FLOAT_EQ(colour.a, 1.f);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ActivityControllerTest, ACategoryColourThatDoesNotParseIsLoggedOnceAndDrawnWhite) {
  struct Case {
    const char* text;
    bool parses;
  };
  // Six digits parse in either case, and so do eight. Five, seven or ten digits, a leading # or a
  // letter beyond f are refused.
  const Case cases[] = {{"4a90e2", true},   {"4A90E280", true}, {"zz90E2", false}, {"4A90E", false},
                        {"4A90E2F", false}, {"#4A90E2", false}, {"", false},       {"4A90E2ffff", false}};
  Put(folders.Shipped() + "/config.xml",
      "<config><vars><var name=\"category_5_color\">4A90E2</var></vars></config>");
  world.CreateObject("Config").AddComponent<Config>().Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Replaces the value read from the file, so one loaded configuration serves all the cases.
    Config::SetVar("category_5_color", c.text);
    world.log().Clear();
    // Asks three times with the log cleared only once before, so a warning repeated for each tile
    // would show up below. The next refused text has to be logged again, though the var is the
    // same.
    for (int tile = 0; tile < 3; ++tile) {
      const engine::Color colour = ActivityController::GetColorFromCategory(5);
      if (c.parses) {
        EXPECT_FLOAT_EQ(colour.g, 144 / 255.f);
      } else {
        EXPECT_EQ(colour, engine::Color::White());
      }
    }
    EXPECT_EQ(
        Warnings(),
        c.parses ? std::vector<std::string>{}
                 : std::vector<std::string>{
                       std::string("ActivityController: the configuration var category_5_color \"") + c.text +
                       "\" is no colour of six hex digits; the category's tiles are drawn "
                       "white"});
  }
}

TEST_F(ActivityControllerTest, OpensAnActivityBehindTheLoadingScreenAndLeavesItForTheActivitySelector) {
  StartShell();
  // Throws away what starting the shell recorded, so the list below holds only the opening.
  TakeMenuEvents();
  int unloadEvents = 0;
  connections.emplace_back(
      Controller().OnUnloadStarted.Connect([&](ActivityController&) { ++unloadEvents; }));
  std::vector<int> scenesLoaded;
  connections.emplace_back(world->sceneLoaded.Connect(
      [&](engine::Scene& s, engine::LoadSceneMode) { scenesLoaded.push_back(s.buildIndex()); }));

  ASSERT_TRUE(OpenActivity());
  EXPECT_EQ(Controller().GetPhase(), Phase::Running);
  // While an activity runs no level is current; the level comes back on leaving for the activity
  // selector.
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  EXPECT_EQ(world->activeScene().buildIndex(), 2);
  // The order is part of the check: the loading screen covers the menus before the header and
  // selector change, and goes only after the last of the four progress steps.
  EXPECT_EQ(TakeMenuEvents(),
            (std::vector<std::string>{"loading screen show", "header button", "activity selector hide fast",
                                      "progress 1 de 4", "progress 2 de 4", "progress 3 de 4",
                                      "progress 4 de 4", "loading screen hide"}));

  // Stops the clock as a paused game would, to show that leaving sets the time scale back to 1 at
  // once.
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(Controller().UnloadActivity(ReturnMode::ActivitySelector));
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(unloadEvents, 1);
  // A second request while the first runs is refused: one placeholder load, the first return mode.
  world.log().Clear();
  EXPECT_FALSE(Controller().UnloadActivity(ReturnMode::LevelSelector));
  EXPECT_EQ(Warnings(),
            std::vector<std::string>{"ActivityController: UnloadActivity refused while unloading"});
  EXPECT_EQ(Controller().CurrentReturnMode(), ReturnMode::ActivitySelector);

  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Idle; }));
  // Extra frames after Idle, so that a second unload event or scene load arriving late would still
  // be counted below.
  world.RunFrames(30);
  EXPECT_EQ(unloadEvents, 1);
  // The activity's scene, then the placeholder, each loaded once; the refused request adds
  // nothing.
  EXPECT_EQ(scenesLoaded, (std::vector<int>{2, 1}));
  EXPECT_EQ(world->activeScene().buildIndex(), 1);
  // Level 1 is that of the activity just left, 1.1.1, so the selector opens where the child came
  // from.
  EXPECT_EQ(ActivityController::CurrentLevel(), 1);
  EXPECT_EQ(Controller().CurrentActivity(), nullptr);
  EXPECT_EQ(Controller().CurrentActivityData(), nullptr);
  EXPECT_EQ(TakeMenuEvents(), (std::vector<std::string>{"loading screen show", "header title",
                                                        "activity selector show", "loading screen hide"}));
  EXPECT_EQ(activityEvents.back(), "OnUnloadStarted");
}

TEST_F(ActivityControllerTest, LeavingForTheLevelSelectorHidesTheHeaderAndKeepsNoLevel) {
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TakeMenuEvents();
  ASSERT_TRUE(Controller().UnloadActivity(ReturnMode::LevelSelector));
  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Idle; }));
  // Unlike the return to the activity selector, this one leaves no level chosen, and the header is
  // hidden instead of showing a title.
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  EXPECT_EQ(TakeMenuEvents(), (std::vector<std::string>{"loading screen show", "header hide",
                                                        "level selector show", "loading screen hide"}));
}

TEST_F(ActivityControllerTest, RefusesRequestsThatDoNotFitThePhase) {
  StartShell();
  TakeMenuEvents();
  world.log().Clear();
  EXPECT_FALSE(Controller().UnloadActivity(ReturnMode::ActivitySelector));  // nothing runs
  EXPECT_FALSE(Controller().LoadActivity(7));                               // no such scene
  EXPECT_FALSE(Controller().LoadActivity(1));                               // the placeholder is no activity
  // A refused request must not touch the menus, so not even the loading screen may have been
  // shown.
  EXPECT_TRUE(TakeMenuEvents().empty());
  EXPECT_EQ(Controller().GetPhase(), Phase::Idle);
  // A request at the wrong time is a warning; one for a scene that is no activity is an error.
  EXPECT_EQ(Warnings(), std::vector<std::string>{"ActivityController: UnloadActivity refused while idle"});
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "ActivityController: LoadActivity(7) refused: there is no such activity scene",
                          "ActivityController: LoadActivity(1) refused: there is no such activity scene"}));

  // The steps are done by hand here, because the checks need the controller while it is still
  // loading, and OpenActivity returns only when it is running.
  ActivityController::SetCurrentLevel(1);
  Controller().SetCurrentActivityData(Controller().GetActivityData(1, 1, 1));
  ASSERT_TRUE(Controller().LoadActivity(2));
  world.log().Clear();
  EXPECT_FALSE(Controller().LoadActivity(2));
  // Until its scene is there, the loading activity cannot be left either.
  EXPECT_FALSE(Controller().UnloadActivity(ReturnMode::ActivitySelector));
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "ActivityController: LoadActivity(2) refused while loading",
                "ActivityController: UnloadActivity refused while loading (the activity's scene is not "
                "there yet)"}));
  // Neither refusal may disturb the load under way: it still has to reach Running.
  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Running; }));
  world.log().Clear();
  EXPECT_FALSE(Controller().LoadActivity(2));
  EXPECT_EQ(Warnings(),
            std::vector<std::string>{"ActivityController: LoadActivity(2) refused while running"});
}

TEST_F(ActivityControllerTest, TheRoadWorksWithoutAnyMenus) {
  // Has to be set before StartShell, which builds the shell.
  withMenus = false;
  StartShell();
  ASSERT_TRUE(OpenActivity());
  ASSERT_TRUE(Controller().UnloadActivity(ReturnMode::ActivitySelector));
  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Idle; }));
  EXPECT_EQ(world->activeScene().buildIndex(), 1);
  EXPECT_EQ(ActivityController::CurrentLevel(), 1);
  EXPECT_TRUE(Errors().empty());
}

TEST(ActivityControllerFlags, InitializedLastsWhileAControllerLives) {
  // Declared outside the block so that the folders outlive the world that uses them.
  engine::test::TempDataFolders folders;
  {
    engine::testing::World world;
    EXPECT_FALSE(ActivityController::Initialized());
    world.CreateObject("Shell").AddComponent<ActivityController>();
    EXPECT_TRUE(ActivityController::Initialized());
    // Level 2 is set so that the -1 after the block shows a reset, not a value that was never
    // changed.
    ActivityController::SetCurrentLevel(2);
  }
  // The world and its controller end with the block. Both values are static, so without a reset
  // they would leak into the next test.
  EXPECT_FALSE(ActivityController::Initialized());
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
}

}  // namespace

/*
 * Tests a component that loads scenes by number or name, at once or over several frames, replacing
 * the open scene or adding to it. The fixture registers six small scenes and puts the loader and a
 * fake close button on an object that survives scene changes. Each scene creates a root object
 * named after its number, so looking up that name shows whether the scene is open. The loader's
 * signals are logged as text in the order they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/world.h"
#include "foundation/scenes/scene_loader.h"

namespace {

// Counts the calls besides keeping the last value, so a load that leaves the button alone differs
// from one that sets the same value again.
class FakeCloseButton : public engine::Behaviour, public ICloseButton {
 public:
  bool isEnabled = true;
  int calls = 0;
  void SetIsEnabled(bool enabled) override {
    isEnabled = enabled;
    ++calls;
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i <= 5; ++i) {
      // The number is captured by value because the builder runs later, when the loop variable is
      // gone.
      world->RegisterScene(i, "scene" + std::to_string(i), [i](engine::World& w, engine::Scene& s) {
        w.CreateObject("root" + std::to_string(i), s);
      });
    }
    world->LoadSceneNow(0);
    auto& shell = world.CreateObject("Shell");
    // The tests hold plain pointers to the loader and the button, so their object must outlive the
    // scene that a load replaces.
    world->DontDestroyOnLoad(shell);
    button = &shell.AddComponent<FakeCloseButton>();
    loader = &shell.AddComponent<SceneLoader>();
    loader->closeButtton = button;
    loader->OnLevelLoadStarted.Connect([this](SceneLoader&) { events.push_back("started"); });
    loader->OnLevelProgress.Connect(
        [this](SceneLoader&, float p) { events.push_back("progress " + std::to_string(p)); });
    loader->OnLevelCompleted.Connect([this](SceneLoader&) { events.push_back("completed"); });
    world.Step();
  }

  bool Has(const std::string& name) { return world->Find(name) != nullptr; }

  engine::testing::World world;
  FakeCloseButton* button = nullptr;
  SceneLoader* loader = nullptr;
  std::vector<std::string> events;
};

TEST_F(SceneLoaderTest, TheCloseButtonWorksInTheShellScenesOnlyAndOnlyAnAsyncLoadByNumberSwitchesIt) {
  struct Case {
    const char* what;
    std::function<void(SceneLoader&)> load;
    bool enabled;
    int calls;
  };
  // The rows share one loader and the call count adds up, so their order matters. Async 5 switches
  // the button off with call 1, the next two rows leave it alone, and async 1 switches it on with
  // call 2.
  const std::vector<Case> cases = {
      {"async 5", [](SceneLoader& l) { l.LoadLevelAsync(5); }, false, 1},
      {"async by name", [](SceneLoader& l) { l.LoadLevelAsync("scene1"); }, false, 1},
      {"at once 1", [](SceneLoader& l) { l.LoadLevel(1); }, false, 1},
      {"async 1", [](SceneLoader& l) { l.LoadLevelAsync(1); }, true, 2},
      {"async 2", [](SceneLoader& l) { l.LoadLevelAsync(2); }, false, 3},
      {"async 0", [](SceneLoader& l) { l.LoadLevelAsync(0); }, true, 4},
  };
  for (const Case& c : cases) {
    c.load(*loader);
    // Gives an async load time to finish before the next row starts another.
    world.RunFrames(3);
    EXPECT_EQ(button->isEnabled, c.enabled) << c.what;
    EXPECT_EQ(button->calls, c.calls) << c.what;
  }
}

TEST_F(SceneLoaderTest, AnAsyncLoadReportsStartedProgressWhileLoadingThenCompleted) {
  loader->LoadLevelAsync(3);
  EXPECT_EQ(loader->currentLoadingLevelIndex, 3);
  world.RunFrames(4);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), "started");
  EXPECT_EQ(events.back(), "completed");
  // Checks everything between the first and last event. rfind with position 0 matches at the start
  // of the text alone, so it works as a prefix test.
  for (std::size_t i = 1; i + 1 < events.size(); ++i)
    EXPECT_EQ(events[i].rfind("progress ", 0), 0u) << events[i];
  EXPECT_TRUE(Has("root3"));
  EXPECT_FALSE(Has("root0")) << "the open scene was replaced";
  EXPECT_TRUE(Has("Shell")) << "the kept object stays";
  EXPECT_FLOAT_EQ(loader->progress(), 1.f);
}

TEST_F(SceneLoaderTest, LoadsByNumberAndNameAtOnceAndAdditively) {
  loader->LoadLevel("scene2");
  EXPECT_EQ(loader->currentLoadingLevelName, "scene2");
  EXPECT_EQ(loader->currentLoadingLevelIndex, 0) << "a load by name leaves the number";
  world.Step();
  EXPECT_TRUE(Has("root2"));
  loader->LoadLevelAdditive(4);
  world.Step();
  EXPECT_TRUE(Has("root2"));
  EXPECT_TRUE(Has("root4"));
  loader->LoadLevelAdditiveAsync("scene5");
  world.RunFrames(3);
  EXPECT_TRUE(Has("root2"));
  EXPECT_TRUE(Has("root5"));
  loader->LoadLevelAdditiveAsync(1);
  world.RunFrames(3);
  EXPECT_TRUE(Has("root1"));
  // Four loads were asked for above: scene2, 4, scene5 and 1. Each gives one started and one
  // completed, whichever form was used.
  EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 4);
  EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 4);
}

TEST_F(SceneLoaderTest, EveryFinishedLoadIsReportedAlsoOnesNotAskedThroughTheLoader) {
  // These loads go straight to the world, so the loader has no start to report, but it still hears
  // them finish.
  world->LoadScene(2);
  world.Step();
  world->LoadSceneAsync(3);
  world.RunFrames(3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 0);
}

TEST_F(SceneLoaderTest, ALoaderWithoutACloseButtonStillLoads) {
  loader->closeButtton = nullptr;
  loader->LoadLevelAsync(4);
  world.RunFrames(3);
  EXPECT_TRUE(Has("root4"));
}

}  // namespace

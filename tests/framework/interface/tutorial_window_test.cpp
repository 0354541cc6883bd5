/*
 * Builds a tutorial window by hand under the scene root and checks which character it activates,
 * how long its demonstration runs and what its button does. MakeWindow wires the object and stores
 * raw pointers to its parts in the fixture, and each test then drives the window with Step and
 * Run. The window's show and hide signals append to one list of events, so a test can compare the
 * exact order of what happened. The timing checks add up the seconds run since Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_tutorial_window.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UICounter;
using Common::Interface::UITutorialWindow;

class TutorialWindowTest : public WidgetScene {
 protected:
  // A tutorial window of an activity of that level, hidden at first; with `demoSeconds` above 0 it has
  // a demonstration clip of that length.
  UITutorialWindow& MakeWindow(int level, float demoSeconds, int loopCount = 1, float animDelay = 0) {
    auto& activity = MakeActivity(level);
    // The scope stays open until the function returns, so the activity, border, button, characters
    // and clip are all assigned inside it.
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Tutorial");
    window = &o.AddComponent<UIAnimatedWindow>();
    window->OnShow.Connect([this](UIWindow&) { events.push_back("shown"); });
    window->OnHide.Connect([this](UIWindow&) { events.push_back("hidden"); });
    auto& tutorial = o.AddComponent<UITutorialWindow>();
    tutorial.activity = &activity;
    border = &o.AddChild("Border").AddComponent<engine::UISprite>();
    tutorial.border = border;
    button = &o.AddChild("Button");
    button->AddComponent<engine::UIWidget>();
    tutorial.button = button;
    tutorial.drusela = &o.AddChild("Drusela");
    tutorial.rundela = &o.AddChild("Rundela");
    tutorial.quelvina = &o.AddChild("Quelvina");
    // All three start inactive, so one found active later must have been switched on by the
    // tutorial window itself.
    for (Object* sheep : {tutorial.drusela.Get(), tutorial.rundela.Get(), tutorial.quelvina.Get()}) {
      sheep->SetActive(false);
    }
    if (demoSeconds > 0) {
      Object& demo = o.AddChild("Demo");
      animation = &demo.AddComponent<engine::Animation>();
      animation->playAutomatically = false;
      clip = std::make_shared<engine::AnimationClip>("demo");
      // The curve ends exactly at the clip's length: with demoSeconds 2, x goes from 0 at 0 s to
      // 100 at 2 s.
      clip->SetCurve("", "localPosition.x", {{0, 0}, {demoSeconds, 100}});
      clip->length = demoSeconds;
      animation->clip = clip;
      tutorial.tutorialAnim = animation;
    }
    tutorial.loopCount = loopCount;
    tutorial.animDelay = animDelay;
    return tutorial;
  }

  // These point into the window made last. After its object is destroyed they dangle until
  // MakeWindow runs again; animation and clip are reassigned only when demoSeconds is above 0.
  UIAnimatedWindow* window = nullptr;
  engine::UISprite* border = nullptr;
  Object* button = nullptr;
  engine::Animation* animation = nullptr;
  std::shared_ptr<engine::AnimationClip> clip;
  std::vector<std::string> events;
};

TEST_F(TutorialWindowTest, ShowsTheLevelsCharacterInItsColours) {
  struct Case {
    int level;
    const char* shown;
  };
  for (const Case& c : {Case{1, "Quelvina"}, Case{2, "Rundela"}, Case{3, "Drusela"}, Case{4, ""}}) {
    SCOPED_TRACE(c.level);
    auto& tutorial = MakeWindow(c.level, 0);
    // All three names are checked for each level, so an extra character left active fails as well
    // as a missing one.
    for (const char* name : {"Drusela", "Rundela", "Quelvina"}) {
      EXPECT_EQ(tutorial.object().Find(name)->activeSelf(), std::string(name) == c.shown) << name;
    }
    EXPECT_EQ(border->color(), UICounter::GetBorderColor(c.level));
    // The old window goes before the next case adds another child named Tutorial to the same root.
    world().Destroy(tutorial.object());
    Step();
  }
}

TEST_F(TutorialWindowTest, DemonstrationPlaysItsLoopsAndCloses) {
  // Two plays of 0.5 s held on the first frame and 2 s of clip: about 5 s after the show finished.
  auto& tutorial = MakeWindow(1, 2.f, /*loopCount=*/2, /*animDelay=*/0.5f);
  Step();  // the window starts hidden
  // Drops whatever the first step recorded, so the lists compared below begin with this Show.
  events.clear();
  window->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
  EXPECT_FALSE(button->activeSelf());
  Run(0.4f);
  // Held on its first frame during the delay.
  ASSERT_TRUE(animation->IsPlaying("demo"));
  EXPECT_FLOAT_EQ(animation->GetState("demo")->time, 0);
  // 0.4 + 4.5 = 4.9 s have now run, just short of the 2 x (0.5 + 2) = 5 s of the two plays; the
  // 0.2 s below brings it to 5.1 s, past the end.
  Run(4.5f);
  EXPECT_TRUE(window->IsVisible());
  Run(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(animation->isPlaying());

  // The plays are used up: shown again, it closes again a frame after.
  window->Show();
  Step();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden", "shown", "hidden"}));
  (void)tutorial;
}

TEST_F(TutorialWindowTest, WithoutDemonstrationTheButtonWaits) {
  auto& tutorial = MakeWindow(2, 0);
  // Switched off beforehand, so finding it active after Show proves that Show turned it on.
  button->SetActive(false);
  Step();  // the window starts hidden
  events.clear();
  window->Show();
  EXPECT_TRUE(button->activeSelf());
  // With no clip there is nothing to end the show, so the window must still be up after 10 s.
  Run(10);
  EXPECT_TRUE(window->IsVisible());

  tutorial.Blink(button->transform(), 1.2f, -1);
  Run(0.3f);
  EXPECT_GT(button->transform().localScale().x, 1.05f);
  // Hide has to stop the blink as well as reset the scale: a tween left running would write over
  // the restored scale.
  tutorial.Hide();
  EXPECT_EQ(button->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(engine::Tween::IsTweening(button->transform()));
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
}

}  // namespace
}  // namespace widget_test

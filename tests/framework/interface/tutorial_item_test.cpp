/*
 * Exercises the tutorial hint in a small widget scene: how it bounces, which touches dismiss it,
 * and how one hint leads to the next. A hint attaches listeners to its targets when it is created,
 * and a touch there hides it, detaches it, hides its companions and shows the next hint. The tests
 * follow this through the show and hide events, the hint's active state and the number of
 * listeners left on the targets. Hints are built inside a BuildScope, so that their fields are
 * filled in before the creation hook reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "framework/interface/ui_tutorial_item.h"
#include "tests/framework/interface/ui_widget_scene.h"
#include "tests/framework/shell_fixture.h"

namespace widget_test {
namespace {

using Common::Interface::UITutorialItem;
using Trigger = UITutorialItem::Trigger;

class TutorialItemTest : public WidgetScene {
 protected:
  // A hint at (100, 50) with a sprite below it; `setUp` runs before its creation hook. An inactive
  // hint waits for its Show to be created.
  UITutorialItem& MakeItem(const std::string& name, std::function<void(UITutorialItem&)> setUp = nullptr,
                           bool active = true) {
    // Holds the creation hook back until the function returns, by which time `setUp` has chosen
    // trigger, targets and icon.
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild(name);
    o.transform().SetLocalPosition({100, 50, 0});
    o.AddChild("Icon").AddComponent<engine::UISprite>();
    auto& item = o.AddComponent<UITutorialItem>();
    // Connected before creation, so `events` misses nothing. The entries carry the object's name,
    // which lets a chain of hints be checked in order.
    item.OnShow.Connect([this](UITutorialItem& i) { events.push_back("show " + i.object().name()); });
    item.OnHide.Connect([this](UITutorialItem& i) { events.push_back("hide " + i.object().name()); });
    if (setUp) setUp(item);
    // Still inside the scope: an inactive hint has attached no listeners when this returns.
    o.SetActive(active);
    return item;
  }
  Object& Target(const std::string& name, Vec2 at) {
    engine::World::BuildScope scope(world());
    return Tappable(name, *root_, at);
  }
  // The listener counts show whether a hint is attached to a target, which its own state can't
  // tell.
  static int Clicks(Object& o) { return engine::UIEventListener::Get(o).onClick.ListenerCount(); }
  static int Presses(Object& o) { return engine::UIEventListener::Get(o).onPress.ListenerCount(); }

  std::vector<std::string> events;
};

TEST_F(TutorialItemTest, BouncesAlongItsAxisWhileActive) {
  struct Case {
    const char* name;
    UITutorialItem::Axis axis;
    // The hint sits at (100, 50), so the rest position is 100 along x and 50 along y.
    float rest;
  };
  const std::vector<Case> cases = {{"x", UITutorialItem::Axis::X, 100}, {"y", UITutorialItem::Axis::Y, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& item = MakeItem("Hint", [&](UITutorialItem& i) {
      i.trigger = Trigger::None;
      i.moveAxis = c.axis;
    });
    auto along = [&] {
      const Vec3 p = item.transform().localPosition();
      return c.axis == UITutorialItem::Axis::X ? p.x : p.y;
    };
    EXPECT_FLOAT_EQ(item.DefaultPos(), c.rest);
    float lowest = 1e9f;
    float highest = -1e9f;
    // 130 frames must take in a full swing, since both ends are checked to 0.01: from 100 to 150
    // along x, from 50 to 100 along y.
    for (int frame = 0; frame < 130; ++frame) {
      Step();
      lowest = std::min(lowest, along());
      highest = std::max(highest, along());
    }
    EXPECT_NEAR(lowest, c.rest, 0.01f);
    EXPECT_NEAR(highest, c.rest + 50, 0.01f);
    // The other axis never moves.
    const Vec3 p = item.transform().localPosition();
    EXPECT_FLOAT_EQ(c.axis == UITutorialItem::Axis::X ? p.y : p.x,
                    c.axis == UITutorialItem::Axis::X ? 50 : 100);
    // The old hint has to be gone before the next case builds another of the same name; the step
    // lets the removal finish.
    world().Destroy(item.object());
    Step();
  }
}

TEST_F(TutorialItemTest, ReenablingRestartsTheBounceFromRest) {
  auto& item = MakeItem("Hint", [](UITutorialItem& i) { i.trigger = Trigger::None; });
  Run(0.5f);
  // More than 10 units from rest, so that the return to 100 below can't be mistaken for a hint
  // that hardly moved.
  const float midway = item.transform().localPosition().x;
  EXPECT_GT(midway, 110);
  item.object().SetActive(false);
  Run(0.5f);
  // Switched off, the hint stays where it was; it is not put back until it is enabled.
  EXPECT_FLOAT_EQ(item.transform().localPosition().x, midway);
  item.object().SetActive(true);
  // Back at rest at once, before any frame has run. A second later it is near the far end, 100 +
  // 50.
  EXPECT_FLOAT_EQ(item.transform().localPosition().x, 100);
  Run(1.f);
  EXPECT_NEAR(item.transform().localPosition().x, 150, 0.5f);
}

TEST_F(TutorialItemTest, PressOnAnyTargetDismissesOnceAndDetachesFromAll) {
  Object& main = Target("Main", {-300, 0});
  Object& second = Target("Second", {0, -200});
  Object& third = Target("Third", {300, -200});
  const std::vector<Object*> targets = {&main, &second, &third};
  const std::vector<Vec2> places = {{-300, 0}, {0, -200}, {300, -200}};
  for (std::size_t pressed = 0; pressed < targets.size(); ++pressed) {
    SCOPED_TRACE("pressing " + targets[pressed]->name());
    events.clear();
    auto& item = MakeItem("Hint", [&](UITutorialItem& i) {
      i.trigger = Trigger::OnPress;
      i.target = &main;
      i.additionalTargets = {&second, &third};
    });
    // Exactly one listener per target, which also shows that the hint of the previous pass left
    // none behind.
    for (Object* t : targets) EXPECT_EQ(Presses(*t), 1);
    // No release yet: with OnPress the finger going down is enough to dismiss the hint.
    Press(places[pressed]);
    EXPECT_EQ(events, (std::vector<std::string>{"hide Hint"}));
    EXPECT_FALSE(item.object().activeSelf());
    for (Object* t : targets) EXPECT_EQ(Presses(*t), 0);
    Release(places[pressed]);
    // Touches the next target round, for example Main after Third. The hint is detached from all
    // three, so no second event may follow.
    Tap(places[(pressed + 1) % places.size()]);
    EXPECT_EQ(events.size(), 1u);
    world().Destroy(item.object());
    Step();
  }
}

TEST_F(TutorialItemTest, ChainHidesCompanionsAndShowsTheNextOnce) {
  Object& first = Target("First", {-300, 0});
  Object& second = Target("Second", {300, 0});
  // C answers no touch of its own and disappears because A lists it in `disableOnClick`.
  auto& c = MakeItem("C", [](UITutorialItem& i) { i.trigger = Trigger::None; });
  // Inactive, so B isn't listening on Second until A's dismissal shows it.
  auto& b = MakeItem(
      "B", [&](UITutorialItem& i) { i.target = &second; }, /*active=*/false);
  auto& a = MakeItem("A", [&](UITutorialItem& i) {
    i.target = &first;
    i.next = &b;
    i.disableOnClick = {&c};
  });
  Step();
  Tap({-300, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"hide A", "hide C", "show B"}));
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_FALSE(c.object().activeSelf());
  EXPECT_TRUE(b.object().activeSelf());
  // The link is cleared on use, so dismissing A again can't bring B back.
  EXPECT_EQ(a.Next(), nullptr);

  // A's listener went with it; B, created on its show, waits on its own target.
  Tap({-300, 0});
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(Clicks(second), 1);
  Tap({300, 0});
  EXPECT_EQ(events.back(), "hide B");
  // The link was used up: showing A again and dismissing it by hand hides its companions again but
  // shows nothing more.
  a.Show();
  // Execute stands in for the tap: it hides A and then C, and the history ends there with no
  // second "show B".
  a.Execute();
  EXPECT_EQ(events,
            (std::vector<std::string>{"hide A", "hide C", "show B", "hide B", "show A", "hide A", "hide C"}));
}

TEST_F(TutorialItemTest, ExecuteActsAsATouchUnlessTheTriggerIsNone) {
  Object& target = Target("Target", {0, 0});
  struct Case {
    Trigger trigger;
    bool dismissed;
  };
  for (const Case& c :
       {Case{Trigger::None, false}, Case{Trigger::OnClick, true}, Case{Trigger::OnPress, true}}) {
    SCOPED_TRACE(static_cast<int>(c.trigger));
    auto& item = MakeItem("Hint", [&](UITutorialItem& i) {
      i.trigger = c.trigger;
      i.target = &target;
    });
    item.Execute();
    EXPECT_EQ(item.object().activeSelf(), !c.dismissed);
    // No listeners in any of the cases, for different reasons: under None none was attached, under
    // the other two the dismissal removed them.
    EXPECT_EQ(Clicks(target) + Presses(target), 0);
    world().Destroy(item.object());
    Step();
  }
}

TEST_F(TutorialItemTest, ClearTriggerLeavesTheListenerThatStillDismisses) {
  Object& target = Target("Target", {0, 0});
  auto& item = MakeItem("Hint", [&](UITutorialItem& i) { i.target = &target; });
  // Clearing the trigger doesn't undo what creation did. Execute under None does nothing, but the
  // listener already on the target still hides the hint when tapped.
  item.ClearTrigger();
  Step();
  Tap({0, 0});
  EXPECT_FALSE(item.object().activeSelf());
  // Dismissed under trigger None: nothing is removed.
  EXPECT_EQ(Clicks(target), 1);
}

TEST_F(TutorialItemTest, AddAndRemoveTargetsAtRunTime) {
  Object& target = Target("Target", {0, 0});
  Object& later = Target("Later", {300, 0});
  auto& item = MakeItem("Hint", [&](UITutorialItem& i) { i.target = &target; });
  item.AddTarget(later);
  // The listener is attached within the call, as the hint has been created already; RemoveTarget
  // takes it off just as directly.
  EXPECT_EQ(Clicks(later), 1);
  item.RemoveTarget(later);
  EXPECT_EQ(Clicks(later), 0);
  // Removal also clears the entry from the list, so the target can be added again below.
  EXPECT_TRUE(item.additionalTargets.empty());
  item.AddTarget(later);
  Step();
  Tap({300, 0});
  EXPECT_FALSE(item.object().activeSelf());
  // A tap on the added target frees the original one too.
  EXPECT_EQ(Clicks(later) + Clicks(target), 0);
}

TEST_F(TutorialItemTest, SetUpFailuresAreLoggedAndStopTheSetUp) {
  Object& extra = Target("Extra", {300, 0});
  {
    engine::World::BuildScope scope(world());
    Object& bare = root_->AddChild("Bare");
    // The hint has a target but nothing to draw. Set-up stops at that first check, before any
    // listener is attached.
    bare.AddComponent<UITutorialItem>().target = &extra;
  }
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("no sprite or UI graphic"), std::string::npos) << Errors()[0];
  EXPECT_EQ(Clicks(extra), 0);

  // A label counts as a UI graphic; without a target, the additional ones get no listener either.
  {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Untargeted");
    o.AddComponent<engine::UILabel>();
    o.AddComponent<UITutorialItem>().additionalTargets = {&extra};
  }
  // Asks for the last error, as the one from the bare hint is still in the list.
  EXPECT_EQ(Errors().back(), "UITutorialItem: No target set");
  EXPECT_EQ(Clicks(extra), 0);
}

TEST_F(TutorialItemTest, IconsPickTheirSpriteAndMirroring) {
  // The atlas has to be in place before a hint is made, because the icon's sprite and size are set
  // at creation.
  ui().defaultAtlas = ui().LoadAtlas(framework_test::SourceDataFolder() + "/atlas");
  ASSERT_NE(ui().defaultAtlas, nullptr);
  struct Case {
    UITutorialItem::Icon icon;
    std::string sprite;
    engine::UIFlip flip;
  };
  const std::vector<Case> cases = {
      {UITutorialItem::Icon::Arrow, "menu/arrow_white", engine::UIFlip::Horizontally},
      {UITutorialItem::Icon::Drag, "misc/icono_drag", engine::UIFlip::Nothing},
      {UITutorialItem::Icon::Drop, "misc/icono_release", engine::UIFlip::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    auto& item = MakeItem("Hint", [&](UITutorialItem& i) {
      i.trigger = Trigger::None;
      i.icon = c.icon;
    });
    auto* sprite = item.object().Find("Icon")->GetComponent<engine::UISprite>();
    EXPECT_EQ(sprite->spriteName(), c.sprite);
    EXPECT_EQ(sprite->flip, c.flip);
    // Made pixel-perfect: the picture's own size.
    EXPECT_EQ(sprite->localSize(), sprite->nativeSize());
    // Two sizes of zero would also be equal, so the width shows that a real picture was found.
    EXPECT_GT(sprite->width(), 0);
    world().Destroy(item.object());
    Step();
  }
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace widget_test

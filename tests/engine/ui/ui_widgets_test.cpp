// Toggles, press-scale, scroll views and the tween properties of widgets and panels.

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_drag_scroll_view.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_toggle_slide.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Notify;
using engine::Object;
using engine::UIToggle;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

class UIWidgetsTest : public ui_test::UIScene {
 protected:
  // The base constructor has already built the root by the time this initialiser runs, which is
  // why the panel can be made here and not in SetUp.
  UIWidgetsTest() : panel_(&Panel("Panel", *root_, 0)) {}
  Object* panel_;
};

// The mark's alpha shows the value, 1 for on and 0 for off, while the list records what listeners
// hear. The two are checked apart because a silent set must change the first and not the second.
TEST_F(UIWidgetsTest, ToggleSetsWithOrWithoutNotifying) {
  Object& o = Box("Toggle", *panel_, {0, 0}, 100, 100);
  auto& mark = o.AddChild("Mark").AddComponent<engine::UIWidget>();
  auto& toggle = o.AddComponent<UIToggle>();
  toggle.activeSprite = &mark;
  std::vector<bool> heard;
  toggle.onChange.Connect([&](bool v) { heard.push_back(v); });

  EXPECT_FALSE(toggle.value());
  toggle.SetValue(true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  EXPECT_FLOAT_EQ(mark.alpha(), 1);
  toggle.SetValue(true);
  EXPECT_EQ(heard.size(), 1u) << "no change, no notification";
  toggle.SetValue(false, Notify::No);
  EXPECT_FALSE(toggle.value());
  EXPECT_FLOAT_EQ(mark.alpha(), 0) << "a silent set still shows the value";
  EXPECT_EQ(heard.size(), 1u);

  Tap({0, 0});
  EXPECT_TRUE(toggle.value());
  // The second true comes from the tap. The silent change to false in between is absent, yet it
  // counted: without it the tap would have turned the toggle off.
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  // With this off, a click can turn the toggle on but not off again.
  toggle.optionCanBeNone = false;
  // Lets a second pass so that the next tap stands apart from the last one.
  world_->RunFor(1);
  Tap({0, 0});
  EXPECT_TRUE(toggle.value()) << "a click cannot turn it off";
}

TEST_F(UIWidgetsTest, ToggleStartsSilentlyAtItsStartValue) {
  UIToggle* toggle = nullptr;
  int heard = 0;
  {
    // As a scene builder sets it: fields first, creation after.
    engine::World::BuildScope scope(world());
    // Inside the build scope creation is put off until the scope closes, so startsActive can still
    // be set after AddComponent and be seen when the toggle starts.
    toggle = &panel_->AddChild("Toggle").AddComponent<UIToggle>();
    toggle->onChange.Connect([&](bool) { ++heard; });
    toggle->startsActive = true;
  }
  EXPECT_TRUE(toggle->value());
  // The listener was connected before the toggle started, so the zero shows that taking the start
  // value does not notify.
  EXPECT_EQ(heard, 0);
}

TEST_F(UIWidgetsTest, AToggleKnobStartsAtItsEndAndSlidesToTheOtherOnRealTime) {
  UIToggle* toggle = nullptr;
  Object* knob = nullptr;
  {
    // The toggle, knob and slide settings must all be in place before creation runs at the end of
    // this scope.
    engine::World::BuildScope scope(world());
    Object& o = panel_->AddChild("Toggle");
    toggle = &o.AddComponent<UIToggle>();
    toggle->startsActive = true;
    knob = &o.AddChild("Knob");
    auto& slide = o.AddComponent<engine::UIToggleSlide>();
    slide.knob = *knob;
    slide.offX = -30;
    slide.onX = 30;
    slide.slideTime = 0.2f;
  }
  world_->Step();
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 30) << "the start value shows at once";
  // Half way while the clock is stopped, then the whole way.
  world().clock().timeScale = 0;
  toggle->SetValue(false);
  world_->RunFor(0.1f);
  // 0.1 of 0.2 seconds is half way from 30 to -30, so about 0. The tolerance of 4 units leaves
  // room for frame steps: at an even pace the knob covers 60 units in 0.2 seconds, or 4 in about
  // 0.013.
  EXPECT_NEAR(knob->transform().localPosition().x, 0, 4);
  world_->RunFor(0.15f);
  // 0.25 seconds have passed in all, more than the slide takes, so the end is reached exactly.
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -30);
}

TEST_F(UIWidgetsTest, PressScaleGrowsWhileHeldAndStopsWhenSwitchedOff) {
  Object& button = Box("Button", *panel_, {0, 0}, 100, 100);
  button.transform().SetLocalScale({2, 2, 2});
  auto& scale = button.AddComponent<engine::UIButtonScale>();
  scale.pressed = {1.1f, 1.1f, 1.1f};
  scale.duration = 0.1f;
  Step();
  Press({0, 0});
  world_->RunFor(0.2f);
  // The pressed value multiplies the object's own scale, 2 * 1.1 = 2.2, and does not replace it.
  EXPECT_NEAR(button.transform().localScale().x, 2.2f, 1e-4);
  Release({0, 0});
  world_->RunFor(0.2f);
  EXPECT_NEAR(button.transform().localScale().x, 2, 1e-4);

  Press({0, 0});
  // Half of the 0.1 seconds, so the button is caught between 2 and 2.2 when it is switched off.
  world_->RunFor(0.05f);
  EXPECT_GT(button.transform().localScale().x, 2);
  scale.SetEnabled(false);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 2) << "switched off, it goes back at once";
  Release({0, 0});
  Press({0, 0});
  world_->RunFor(0.2f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 2) << "and stays off";
}

// A view 300 units wide over content of 600, so 300 units are hidden at a time. The content's left
// edge can range from -150, showing the start, to -450, showing the end.
class UIScrollViewTest : public UIWidgetsTest {
 protected:
  UIScrollViewTest() {
    view_ = &root_->AddChild("View");
    auto& panel = view_->AddComponent<engine::UIPanel>();
    panel.clipping = engine::UIPanel::Clipping::Clip;
    // Centre x and y, then width and height: the region reaches from -150 to 150 across.
    panel.baseClipRegion = {0, 0, 300, 100};
    scroll_ = &view_->AddComponent<engine::UIScrollView>();
    // Content 600 wide: six cells of 100, from x = -150 (the region's left edge) to 450.
    for (int i = 0; i < 6; ++i) {
      Object& cell = view_->AddChild("Cell" + std::to_string(i));
      // Positions are cell centres: the first, at -100, covers -150 to -50 and the last, at 400,
      // covers 350 to 450.
      cell.transform().SetLocalPosition({-100 + 100.f * static_cast<float>(i), 0, 0});
      cell.AddComponent<engine::UIWidget>().SetDimensions(100, 100);
    }
    // The drag area: a collider over the region, beside the view.
    Object& area = root_->AddChild("DragArea");
    area.AddComponent<engine::BoxCollider2D>().size = {300, 100};
    area.AddComponent<engine::UIDragScrollView>().scrollView = scroll_;
  }
  // The bounds are in the view's own space and do not change as it scrolls, so the view's position
  // is added to get the edge as seen from the root. Needs content in the view, as bounds() is
  // dereferenced unchecked.
  float ContentLeft() const { return scroll_->bounds()->x + view_->transform().localPosition().x; }
  Object* view_;
  engine::UIScrollView* scroll_;
};

TEST_F(UIScrollViewTest, DragMovesTheContentWithinItsBounds) {
  EXPECT_FLOAT_EQ(ContentLeft(), -150);
  Press({0, 0});
  Move({-20, 0});
  Move({-120, 30});  // a horizontal view ignores the vertical part
  // -150 - 120 = -270: the whole travel since the press counts, including the first small move.
  EXPECT_FLOAT_EQ(ContentLeft(), -270);
  EXPECT_FLOAT_EQ(view_->transform().localPosition().y, 0);
  Move({-900, 30});
  // Unchecked, the edge would be at -150 - 900 = -1050. It stops at -450, where the content's
  // right edge, -450 + 600, meets the region's at 150.
  EXPECT_FLOAT_EQ(ContentLeft(), -450) << "its right edge stops at the region's";
  Move({900, 30});
  EXPECT_FLOAT_EQ(ContentLeft(), -150) << "its left edge stops at the region's";
  Release({900, 30});
  // The region stays where it is on screen while the content moves.
  const auto* panel = view_->GetComponent<engine::UIPanel>();
  const auto corners = panel->worldCorners();
  // Scrolling moves the view's object, and the panel's region has to be shifted the opposite way
  // to stay put.
  EXPECT_FLOAT_EQ(corners[0].x, -150);
}

TEST_F(UIScrollViewTest, DragAmountAndResetPlaceTheContent) {
  // The amount is a share of the hidden width, 600 - 300 = 300 units: 1 gives -150 - 300 = -450
  // and 0.5 gives -150 - 150 = -300.
  scroll_->SetDragAmount(1, 0, false);
  EXPECT_FLOAT_EQ(ContentLeft(), -450);
  scroll_->SetDragAmount(0.5f, 0, false);
  EXPECT_FLOAT_EQ(ContentLeft(), -300);
  scroll_->ResetPosition();
  EXPECT_FLOAT_EQ(ContentLeft(), -150);
  // Moved out of bounds by code, UpdatePosition brings it back.
  scroll_->MoveRelative({200, 0});
  scroll_->UpdatePosition();
  EXPECT_FLOAT_EQ(ContentLeft(), -150);
}

TEST_F(UIWidgetsTest, WidgetsAndPanelsAnswerTheirTweenProperties) {
  auto& sprite = panel_->AddChild("S").AddComponent<engine::UISprite>();
  auto& panel = *panel_->GetComponent<engine::UIPanel>();
  // A property with a single value uses the first component; the rest are padding.
  sprite.WriteTweenProp(engine::Prop::Alpha, {0.25f, 0, 0, 0});
  sprite.WriteTweenProp(engine::Prop::Width, {40.6f, 0, 0, 0});
  sprite.WriteTweenProp(engine::Prop::FillAmount, {0.5f, 0, 0, 0});
  panel.WriteTweenProp(engine::Prop::Alpha, {0.5f, 0, 0, 0});
  EXPECT_FLOAT_EQ(sprite.alpha(), 0.25f);
  // Widths are whole units, and 40.6 is rounded to 41, not cut to 40.
  EXPECT_EQ(sprite.width(), 41);
  EXPECT_FLOAT_EQ(sprite.fillAmount(), 0.5f);
  // The sprite's own alpha times its panel's: 0.25 * 0.5 = 0.125.
  EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.125f);
  Vec4 v;
  EXPECT_TRUE(sprite.ReadTweenProp(engine::Prop::Color, v));
  // Colour and alpha are one value: the alpha written above comes back as the fourth component.
  EXPECT_EQ(v, (Vec4{1, 1, 1, 0.25f}));
  // A property the target does not have is refused with false: a sprite has no volume, and a panel
  // no width to tween.
  EXPECT_FALSE(sprite.ReadTweenProp(engine::Prop::Volume, v));
  EXPECT_FALSE(panel.ReadTweenProp(engine::Prop::Width, v));
}

TEST_F(UIWidgetsTest, TweensFadeWidgetsAndPanels) {
  auto& sprite = panel_->AddChild("S").AddComponent<engine::UISprite>();
  auto& panel = *panel_->GetComponent<engine::UIPanel>();
  engine::Tween::To(sprite, engine::Prop::Alpha, 0.f, 0.5f).Ease(engine::Ease::Linear);
  engine::Tween::To(panel, engine::Prop::Alpha, 0.5f, 0.5f).Ease(engine::Ease::Linear);
  world_->RunFor(0.25f);
  // Half of a linear fade from 1 to 0. It runs at 2 per second, so the tolerance of 0.05 allows
  // for 0.025 seconds of frame steps.
  EXPECT_NEAR(sprite.alpha(), 0.5f, 0.05f);
  // Goes past the end of both tweens, 0.75 seconds against 0.5, so the final values can be
  // compared exactly.
  world_->RunFor(0.5f);
  EXPECT_FLOAT_EQ(sprite.alpha(), 0);
  EXPECT_FLOAT_EQ(panel.alpha(), 0.5f);
}

TEST_F(UIWidgetsTest, AdjustDepthReachesInactiveWidgetsToo) {
  Object& piece = panel_->AddChild("Piece");
  auto& a = piece.AddComponent<engine::UIWidget>();
  Object& hidden = piece.AddChild("Hidden");
  auto& b = hidden.AddComponent<engine::UIWidget>();
  b.SetDepth(3);
  hidden.SetActive(false);
  // Adds the amount to the depths in the whole subtree instead of setting them, 0 + 100 and 3 +
  // 100, so the widgets keep their order among themselves.
  engine::UIWidget::AdjustDepth(piece, 100);
  EXPECT_EQ(a.depth(), 100);
  EXPECT_EQ(b.depth(), 103);
}

TEST_F(UIWidgetsTest, CopiesOfWidgetsKeepTheirSettings) {
  Object& original = panel_->AddChild("Original");
  auto& sprite = original.AddComponent<engine::UISprite>();
  sprite.SetSpriteName("a_1_2_3");
  sprite.SetDimensions(30, 40);
  sprite.SetDepth(7);
  sprite.flip = engine::UIFlip::Vertically;
  auto& toggle = original.AddComponent<UIToggle>();
  // Points at a component of the same object, which is what lets the last check tell a redirected
  // reference from one still aimed at the original.
  toggle.activeSprite = &sprite;
  Object& copy = world().Instantiate(original, panel_);
  const auto* s = copy.GetComponent<engine::UISprite>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->spriteName(), "a_1_2_3");
  EXPECT_EQ(s->width(), 30);
  EXPECT_EQ(s->depth(), 7);
  EXPECT_EQ(s->flip, engine::UIFlip::Vertically);
  EXPECT_EQ(copy.GetComponent<UIToggle>()->activeSprite.Get(), s) << "references point into the copy";
}

}  // namespace

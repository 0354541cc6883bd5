// UI roots and the conversions between screen pixels and UI units.

#include "engine/ui/ui_root.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UIRoot;
using engine::Vec2;
using engine::Vec3;

// Compares x and y within a thousandth of a unit; z is not checked, whatever the caller passes.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// The adjustment is the active height divided by the screen height, and the units on screen are
// the pixels times that. For 1920 x 1080 with 720 units it is 720 / 1080 = 0.667, giving 1920 *
// 0.667 = 1280 units across. In the pixel-perfect case the active height is the screen's own 900
// and manualHeight plays no part.
TEST(UIRootScaling, PixelSizeAdjustmentIsUnitsPerScreenPixel) {
  struct Case {
    const char* what;
    int screenWidth, screenHeight;
    UIRoot::Scaling style;
    int manualHeight;
    float adjustment;
    int activeHeight;
    Vec2 unitsOnScreen;
  };
  const Case cases[] = {
      {"1280 pixels tall for 1920 units",
       1280,
       1280,
       UIRoot::Scaling::FixedSize,
       1920,
       1.5f,
       1920,
       {1920, 1920}},
      {"same height", 1280, 720, UIRoot::Scaling::FixedSize, 720, 1, 720, {1280, 720}},
      {"a taller screen shows the same units",
       1920,
       1080,
       UIRoot::Scaling::FixedSize,
       720,
       720.f / 1080,
       720,
       {1280, 720}},
      {"pixel perfect: one unit a pixel", 1024, 900, UIRoot::Scaling::PixelPerfect, 720, 1, 900, {1024, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::NullDisplay display(c.screenWidth, c.screenHeight);
    engine::Display::SetCurrent(&display);
    {
      // The world lives in its own block so that it is gone before the current display is cleared
      // and the display itself destroyed.
      engine::testing::World world;
      auto& root = world.CreateObject("UI Root").AddComponent<UIRoot>();
      root.scalingStyle = c.style;
      root.manualHeight = c.manualHeight;
      EXPECT_FLOAT_EQ(root.pixelSizeAdjustment(), c.adjustment);
      EXPECT_EQ(root.activeHeight(), c.activeHeight);
      EXPECT_NEAR(root.screenSizeInUnits().x, c.unitsOnScreen.x, 1e-3);
      EXPECT_NEAR(root.screenSizeInUnits().y, c.unitsOnScreen.y, 1e-3);
    }
    engine::Display::SetCurrent(nullptr);
  }
}

class UIRootTest : public ui_test::UIScene {};

TEST_F(UIRootTest, TheCameraSpansTheRootsHeight) {
  uiRoot_->manualHeight = 1920;
  // The camera takes its size from the root during a frame, so a new manualHeight needs a step
  // before the conversions are checked.
  Step();
  // The orthographic size is half the visible height: 1920 / 2 = 960.
  EXPECT_FLOAT_EQ(camera().orthographicSize, 960);
  // The top edge of the screen is 960 units up, whatever the screen's pixels.
  ExpectNear(uiCamera_->ScreenToWorldPoint({640, 720, 0}), {0, 960, 0});
  // The left edge of the screen: 1280 pixels show 1280 * 1920 / 720 = 3413.3 units, half of which
  // lies left of the centre.
  ExpectNear(uiCamera_->WorldToScreenPoint({-1280 * 1920.f / 720 / 2, 0, 0}), {0, 360, 0});
}

TEST_F(UIRootTest, ConversionsGoThroughTheUICamera) {
  ExpectNear(uiCamera_->WorldToScreenPoint({100, 50, 0}), {740, 410, 0});
  ExpectNear(uiCamera_->ScreenToWorldPoint({740, 410, 0}), {100, 50, 0});
  // Viewport coordinates run from 0 to 1 from the bottom left: (320 + 640) / 1280 = 0.75 and (360
  // - 180) / 720 = 0.25.
  ExpectNear(uiCamera_->WorldToViewportPoint({320, -180, 0}), {0.75f, 0.25f, 0});
  ExpectNear(uiCamera_->ViewportToWorldPoint({0.75f, 0.25f, 0}), {320, -180, 0});

  // A root moved and scaled carries its camera and its units: local units keep their pixels.
  root_->transform().SetLocalPosition({1000, -40, 0});
  root_->transform().SetLocalScale({2, 2, 2});
  Object& child = root_->AddChild("Child");
  child.transform().SetLocalPosition({100, 50, 0});
  // The child lands at world (1200, 60), which is (200, 100) from the camera at (1000, -40). The
  // view has doubled with the root, so that is still 100 and 50 pixels from the centre.
  ExpectNear(uiCamera_->WorldToScreenPoint(child.transform().position()), {740, 410, 0});
}

// The pivot is the point of the rectangle that sits at the object's position, here (10, 20) for a
// widget of 100 x 50. Center puts the bottom left at (10 - 50, 20 - 25) = (-40, -5), TopLeft at
// (10, 20 - 50) = (10, -30). The corners come in the order bottom left, top left, top right,
// bottom right.
TEST_F(UIRootTest, WidgetCornersFollowThePivot) {
  struct Case {
    engine::UIWidget::Pivot pivot;
    Vec3 bottomLeft;
  };
  const Case cases[] = {
      {engine::UIWidget::Pivot::Center, {-40, -5, 0}},
      {engine::UIWidget::Pivot::TopLeft, {10, -30, 0}},
      {engine::UIWidget::Pivot::BottomRight, {-90, 20, 0}},
      {engine::UIWidget::Pivot::Top, {-40, -30, 0}},
  };
  Object& o = root_->AddChild("W");
  o.transform().SetLocalPosition({10, 20, 0});
  auto& w = o.AddComponent<engine::UIWidget>();
  w.SetDimensions(100, 50);
  for (const Case& c : cases) {
    w.pivot = c.pivot;
    const auto corners = w.worldCorners();
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[1], c.bottomLeft + Vec3{0, 50, 0});
    ExpectNear(corners[2], c.bottomLeft + Vec3{100, 50, 0});
    ExpectNear(corners[3], c.bottomLeft + Vec3{100, 0, 0});
  }
}

TEST_F(UIRootTest, AspectLockKeepsTheRatio) {
  auto& w = root_->AddChild("W").AddComponent<engine::UIWidget>();
  w.SetDimensions(200, 100);
  // The ratio is taken from the size at this moment, 200 / 100 = 2, so the dimensions must be set
  // first.
  w.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
  w.SetHeight(90);
  EXPECT_EQ(w.width(), 180);
  // Although the lock is based on height, setting the width drives the height too: 50 / 2 = 25.
  w.SetWidth(50);
  EXPECT_EQ(w.height(), 25);
  w.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::Free);
  w.SetHeight(90);
  // Once free, the height changes alone and the width keeps its last value.
  EXPECT_EQ(w.width(), 50);
}

TEST_F(UIRootTest, InspectionGivesScreenRectangleTapPointAndText) {
  Object& panel = Panel("Panel", *root_, 0);
  Object& box = Box("Button", panel, {100, 50}, 100, 40);
  Object& label = panel.AddChild("Label");
  label.AddComponent<engine::UILabel>().SetText("Hola");
  label.GetComponent<engine::UILabel>()->SetAlpha(0.5f);
  Step();

  const auto info = engine::InspectUIObject(box);
  ASSERT_TRUE(info.hasWidget);
  // Draw pixels: y down from the top.
  EXPECT_NEAR(info.screenRect.x, 690, 1e-3);
  EXPECT_NEAR(info.screenRect.y, 360 - 50 - 20, 1e-3);
  EXPECT_NEAR(info.screenRect.width, 100, 1e-3);
  EXPECT_NEAR(info.screenRect.height, 40, 1e-3);
  EXPECT_TRUE(info.visible);
  // A widget without a label reports no text at all, which is different from an empty one.
  EXPECT_FALSE(info.labelText.has_value());

  const auto labelInfo = engine::InspectUIObject(label);
  EXPECT_EQ(labelInfo.labelText, "Hola");
  EXPECT_FLOAT_EQ(labelInfo.finalAlpha, 0.5f);
  EXPECT_FALSE(engine::InspectUIObject(*root_).hasWidget);

  const auto point = engine::TouchPointOf(box);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->x, 740, 1e-3);
  // The touch point counts y up from the bottom, unlike the rectangle above: 360 + 50 = 410 is the
  // same height as the rectangle's middle, 290 + 20 = 310 from the top.
  EXPECT_NEAR(point->y, 410, 1e-3);
  EXPECT_TRUE(engine::IsTappable(box));
  // Covered by another collider drawn above it, it cannot be tapped.
  Box("Cover", panel, {100, 50}, 100, 40, 5);
  EXPECT_FALSE(engine::IsTappable(box));
}

}  // namespace

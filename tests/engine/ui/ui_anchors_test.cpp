// Anchors: widgets tied to the screen's sides and corners and to other widgets, on screens of every
// shape, and the constrained UI root that keeps a content area whole on all of them.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::UIAnchors;
using engine::UIRoot;
using engine::UIWidget;
using engine::Vec2;

// The widget's rectangle in its parent's space.
Rect ParentRect(const UIWidget& w) {
  const Rect r = w.localRect();
  const auto p = w.transform().localPosition();
  const auto s = w.transform().localScale();
  return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.51f);
  EXPECT_NEAR(actual.y, expected.y, 0.51f);
  EXPECT_NEAR(actual.width, expected.width, 1.01f);
  EXPECT_NEAR(actual.height, expected.height, 1.01f);
}

TEST(UIRootConstrained, TheContentAreaFitsEveryScreenShape) {
  struct Case {
    const char* what;
    int screenWidth, screenHeight;
    bool fitWidth, fitHeight;
    Vec2 unitsOnScreen;
  };
  // A 1920 x 1080 content area.
  const Case cases[] = {
      {"16:9 shows the area exactly", 1280, 720, true, true, {1920, 1080}},
      {"4:3 keeps the width and shows more height", 1024, 768, true, true, {1920, 1440}},
      {"16:10 likewise", 1280, 800, true, true, {1920, 1200}},
      {"19.5:9 keeps the height and shows more width", 2340, 1080, true, true, {2340, 1080}},
      {"21:9 likewise", 2560, 1080, true, true, {2560, 1080}},
      {"fitting the height alone crops a narrow screen", 1024, 768, false, true, {1440, 1080}},
      {"fitting the width alone crops a wide screen", 2560, 1080, true, false, {1920, 810}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::NullDisplay display(c.screenWidth, c.screenHeight);
    engine::Display::SetCurrent(&display);
    {
      engine::testing::World world;
      auto& root = world.CreateObject("UI Root").AddComponent<UIRoot>();
      root.scalingStyle = UIRoot::Scaling::Constrained;
      root.manualWidth = 1920;
      root.manualHeight = 1080;
      root.fitWidth = c.fitWidth;
      root.fitHeight = c.fitHeight;
      EXPECT_NEAR(root.screenSizeInUnits().x, c.unitsOnScreen.x, 0.5f);
      EXPECT_NEAR(root.screenSizeInUnits().y, c.unitsOnScreen.y, 0.5f);
      const Rect screen = root.screenRectInUnits();
      EXPECT_NEAR(screen.Center().x, 0, 1e-3);
      EXPECT_NEAR(screen.Center().y, 0, 1e-3);
    }
    engine::Display::SetCurrent(nullptr);
  }
}

// A 1920 x 1080 area constrained on screens the tests resize.
class UIAnchorsTest : public ui_test::UIScene {
 protected:
  UIAnchorsTest() {
    uiRoot_->scalingStyle = UIRoot::Scaling::Constrained;
    uiRoot_->manualWidth = 1920;
    uiRoot_->manualHeight = 1080;
  }

  UIWidget& Widget(const std::string& name, Object& parent, int width, int height) {
    auto& w = parent.AddChild(name).AddComponent<UIWidget>();
    w.SetDimensions(width, height);
    return w;
  }
  void Resize(int width, int height) {
    display_.SetResolution(width, height);
    Step();
  }
};

TEST_F(UIAnchorsTest, SidesAndCornersFollowTheScreenShape) {
  // A bar across the top, 130 high, reaching 20 units past each side; a 100-unit button 30 units in
  // from the top-right corner (scaled 1.5 while pressed, it still sits there); a backdrop over the
  // whole screen.
  UIWidget& bar = Widget("Bar", *root_, 10, 130);
  bar.SetAnchors({.left = {*root_, 0, -20}, .right = {*root_, 1, 20}, .top = {*root_, 1, 0}});
  UIWidget& button = Widget("Button", *root_, 100, 100);
  button.transform().SetLocalScale({1.5f, 1.5f, 1});
  button.SetAnchors({.right = {*root_, 1, -30}, .top = {*root_, 1, -30}});
  UIWidget& backdrop = Widget("Backdrop", *root_, 10, 10);
  backdrop.pivot = UIWidget::Pivot::TopLeft;
  backdrop.SetAnchors(UIAnchors::Stretch(*root_));

  struct Shape {
    int width, height;
    Vec2 units;
  };
  for (const Shape& shape :
       {Shape{1024, 768, {1920, 1440}}, Shape{2560, 1080, {2560, 1080}}, Shape{1280, 800, {1920, 1200}}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Resize(shape.width, shape.height);
    const float halfW = shape.units.x / 2;
    const float halfH = shape.units.y / 2;
    ExpectRect(ParentRect(bar), {-halfW - 20, halfH - 130, shape.units.x + 40, 130});
    ExpectRect(ParentRect(button), {halfW - 30 - 150, halfH - 30 - 150, 150, 150});
    EXPECT_EQ(button.width(), 100);
    ExpectRect(ParentRect(backdrop), {-halfW, -halfH, shape.units.x, shape.units.y});
  }
}

TEST_F(UIAnchorsTest, AnAspectLockedWidgetTiedOnAllSidesCoversTheScreen) {
  // A 16:9 picture: on 4:3 it is as tall as the screen and wider; on 21:9 as wide and taller.
  UIWidget& picture = Widget("Picture", *root_, 1600, 900);
  picture.SetKeepAspectRatio(UIWidget::AspectRatioSource::BasedOnHeight);
  picture.SetAnchors(UIAnchors::Stretch(*root_));
  Resize(1024, 768);
  ExpectRect(ParentRect(picture), {-1280, -720, 2560, 1440});
  Resize(2560, 1080);
  ExpectRect(ParentRect(picture), {-1280, -720, 2560, 1440});
  Resize(1280, 720);
  ExpectRect(ParentRect(picture), {-960, -540, 1920, 1080});
  // Without the lock it stretches.
  picture.SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
  Resize(1024, 768);
  ExpectRect(ParentRect(picture), {-960, -720, 1920, 1440});
}

TEST_F(UIAnchorsTest, TiesFollowOtherWidgetsInTheSameFrameWhateverTheOrder) {
  // The label is tied to the bar before the bar is tied to the screen, and the group of buttons is a
  // point at the bar's bottom-left corner, under a parent moved and scaled.
  UIWidget& label = Widget("Label", *root_, 300, 60);
  UIWidget& bar = Widget("Bar", *root_, 10, 100);
  Object& holder = root_->AddChild("Holder");
  holder.transform().SetLocalPosition({200, 100, 0});
  holder.transform().SetLocalScale({2, 2, 1});
  UIWidget& group = Widget("Group", holder, 0, 0);
  label.SetAnchors({.left = {bar.object(), 0, 10}, .bottom = {bar.object(), 0.5f, -30}});
  group.SetAnchors(UIAnchors::Point(bar.object(), {0, 0}, {5, 5}));
  bar.SetAnchors({.left = {*root_, 0, 0}, .right = {*root_, 1, 0}, .bottom = {*root_, 0, 0}});
  Resize(1024, 768);
  ExpectRect(ParentRect(bar), {-960, -720, 1920, 100});
  ExpectRect(ParentRect(label), {-950, -700, 300, 60});
  // In the holder's space: (-960, -720) less (200, 100), halved; the offset is in the holder's units.
  EXPECT_NEAR(group.transform().localPosition().x, -580 + 5, 0.5f);
  EXPECT_NEAR(group.transform().localPosition().y, -410 + 5, 0.5f);
}

TEST_F(UIAnchorsTest, OffsetsChangeAndTiesEndSafely) {
  UIWidget& target = Widget("Target", *root_, 200, 200);
  UIWidget& widget = Widget("Widget", *root_, 50, 50);
  widget.SetAnchors({.left = {target.object(), 1, 0}, .bottom = {target.object(), 0, 0}});
  Resize(1280, 720);
  ExpectRect(ParentRect(widget), {100, -100, 50, 50});

  // A new offset takes effect at the next layout.
  UIAnchors anchors = widget.anchors();
  anchors.left.absolute = 40;
  widget.SetAnchors(anchors);
  Step();
  ExpectRect(ParentRect(widget), {140, -100, 50, 50});

  // A disabled widget is left alone; enabled again it follows.
  widget.SetEnabled(false);
  target.transform().SetLocalPosition({-300, 0, 0});
  Step();
  ExpectRect(ParentRect(widget), {140, -100, 50, 50});
  widget.SetEnabled(true);
  Step();
  ExpectRect(ParentRect(widget), {-160, -100, 50, 50});

  // The target gone, the widget stays where it was.
  world().Destroy(target.object());
  Step(2);
  ExpectRect(ParentRect(widget), {-160, -100, 50, 50});
  EXPECT_TRUE(widget.isAnchored());
}

TEST_F(UIAnchorsTest, ACopyIsTiedToItsOwnParts) {
  // A tile whose plate spans it less 10 units a side, its top 5 units under the screen's: each copy's
  // plate follows its own tile, and the tie outside the tile stays on the same object.
  Object& original = root_->AddChild("Tile");
  original.AddComponent<UIWidget>().SetDimensions(200, 200);
  UIWidget& plate = Widget("Plate", original, 10, 40);
  plate.SetAnchors({.left = {original, 0, 10}, .right = {original, 1, -10}, .top = {*root_, 1, -5}});
  Object& copy = world().Instantiate(original, root_);
  copy.GetComponent<UIWidget>()->SetWidth(400);
  copy.transform().SetLocalPosition({500, 0, 0});
  Resize(1280, 720);
  const UIWidget& copyPlate = *copy.transform().GetChild(0).object().GetComponent<UIWidget>();
  EXPECT_EQ(plate.width(), 180);
  EXPECT_EQ(copyPlate.width(), 380);
  EXPECT_NEAR(ParentRect(copyPlate).y + ParentRect(copyPlate).height, 535, 0.5f);
}

}  // namespace

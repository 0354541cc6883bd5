// The horizontal layout: children in a centred row by the widths they ask for, with and without
// forced expansion.

#include "engine/ui/ui_horizontal_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_layout_element.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UIHorizontalLayout;

class UIHorizontalLayoutTest : public ui_test::UIScene {
 protected:
  // A layout of `width` (no widget at 0) centred at x = 100, so the row's centre is not the origin.
  UIHorizontalLayout& Layout(int width) {
    Object& o = root_->AddChild("Row " + std::to_string(++rows_));
    o.transform().SetLocalPosition({0, 50, 0});
    if (width > 0) {
      auto& widget = o.AddComponent<engine::UIWidget>();
      // With a left pivot the object's origin sits on the widget's left edge, so the centre is at
      // half the width: 300 for a width of 600. A layout that centred on its origin would fail.
      widget.pivot = engine::UIWidget::Pivot::Left;
      widget.SetDimensions(width, 100);
      offset_ = static_cast<float>(width) / 2;
    } else {
      offset_ = 0;
    }
    return o.AddComponent<UIHorizontalLayout>();
  }
  static Object& Child(UIHorizontalLayout& layout, int width) {
    Object& child = layout.object().AddChild("Child " + std::to_string(layout.object().childCount()));
    // The layout may change only x. The y of 7 and z of 3 are there to be found unchanged
    // afterwards.
    child.transform().SetLocalPosition({0, 7, 3});
    child.AddComponent<engine::UIWidget>().SetDimensions(width, 40);
    return child;
  }
  // Gives every child's x measured from the layout's centre, inactive children included, so
  // indices match child order. It uses offset_, which belongs to the latest Layout call, so it
  // must not be asked about an earlier row.
  std::vector<float> Xs(const UIHorizontalLayout& layout) const {
    std::vector<float> out;
    for (int i = 0; i < layout.object().childCount(); ++i) {
      out.push_back(layout.object().child(i).transform().localPosition().x - offset_);
    }
    return out;
  }

  int rows_ = 0;
  float offset_ = 0;  // the layout widget's centre in its own space (a left pivot puts it at width / 2)
};

TEST_F(UIHorizontalLayoutTest, ChildrenSitInACentredRowByTheirWidths) {
  struct Case {
    const char* what;
    int layoutWidth;
    std::vector<int> widths;
    float spacing;
    bool expand;
    std::vector<float> xs;  // from the layout's centre
  };
  // Positions are cell centres. For "expansion with spacing", 620 - 300 - 20 leaves 300, or 150
  // more per child, giving cells of 250 and 350. The row starts at -310, so the centres are -310 +
  // 125 = -185 and -40 + 175 = 135. With no room left, as in the last two rows, expansion adds
  // nothing and the cells are not shrunk.
  const Case cases[] = {
      {"one child in the middle", 600, {100}, 0, false, {0}},
      {"three, no spacing", 600, {100, 200, 100}, 0, false, {-150, 0, 150}},
      {"spacing between cells", 600, {100, 100}, 20, false, {-60, 60}},
      {"expansion shares the room left", 600, {100, 100}, 0, true, {-150, 150}},
      {"expansion with spacing", 620, {100, 200}, 20, true, {-185, 135}},
      {"a row wider than the layout stays centred", 200, {150, 150}, 0, true, {-75, 75}},
      {"without a widget the row centres on the origin", 0, {100, 50}, 10, true, {-30, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a row of its own, so children of earlier cases cannot take up room in it.
    UIHorizontalLayout& layout = Layout(c.layoutWidth);
    layout.spacing = c.spacing;
    layout.childForceExpandWidth = c.expand;
    for (int w : c.widths) Child(layout, w);
    layout.Reposition();
    const std::vector<float> xs = Xs(layout);
    ASSERT_EQ(xs.size(), c.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 0.01f) << "child " << i;
    const engine::Vec3 kept = layout.object().child(0).transform().localPosition();
    EXPECT_FLOAT_EQ(kept.y, 7);
    EXPECT_FLOAT_EQ(kept.z, 3);
  }
}

TEST_F(UIHorizontalLayoutTest, ALayoutElementOverridesTheWidthAndInactiveChildrenTakeNoCell) {
  UIHorizontalLayout& layout = Layout(1000);
  layout.childForceExpandWidth = false;
  Object& wide = Child(layout, 400);
  // The element's 100 wins over the widget's 400. With the hidden child left out, the row is 100 +
  // 100 wide and its centres are -50 and 50.
  wide.AddComponent<engine::UILayoutElement>().preferredWidth = 100;
  Object& hidden = Child(layout, 300);
  hidden.SetActive(false);
  Child(layout, 100);
  // Reposition is not called here: the frame update has to do the layout by itself.
  Step(2);
  const std::vector<float> xs = Xs(layout);
  EXPECT_NEAR(xs[0], -50, 0.01f);
  EXPECT_NEAR(xs[2], 50, 0.01f);
  // Laid out again every frame: a child that asks for more moves the others.
  wide.GetComponent<engine::UILayoutElement>()->preferredWidth = 300;
  Step();
  // The row is now 300 + 100 wide and starts at -200, so the wide child's centre stays at -50 and
  // the other moves to 150. Index 1 is the hidden child and is skipped.
  EXPECT_NEAR(Xs(layout)[0], -50, 0.01f);
  EXPECT_NEAR(Xs(layout)[2], 150, 0.01f);
}

TEST_F(UIHorizontalLayoutTest, ALabelAsksForItsPrintedWidth) {
  const std::string font = ui_test::FindFont();
  if (font.empty()) GTEST_SKIP() << "no TrueType font on this machine";
  ui().defaultFontPath = font;
  UIHorizontalLayout& layout = Layout(2000);
  layout.childForceExpandWidth = false;
  std::vector<engine::UILabel*> labels;
  for (const char* letter : {"M", "i"}) {
    Object& child = layout.object().AddChild(letter);
    auto& label = child.AddComponent<engine::UILabel>();
    label.SetOverflowMethod(engine::UILabel::Overflow::ResizeFreely);
    label.SetFontSize(120);
    label.SetText(letter);
    labels.push_back(&label);
  }
  layout.Reposition();
  const float m = labels[0]->printedSize().x;
  const float i = labels[1]->printedSize().x;
  // If both letters had the same width, the checks below could not tell whether each label was
  // asked for its own.
  ASSERT_GT(m, i) << "a wide letter and a narrow one";
  const std::vector<float> xs = Xs(layout);
  // The row starts at -(m + i) / 2 and the first centre lies m / 2 further on. Neighbouring
  // centres are half of both widths apart.
  EXPECT_NEAR(xs[0], -(m + i) / 2 + m / 2, 0.01f);
  EXPECT_NEAR(xs[1] - xs[0], (m + i) / 2, 0.01f);
}

}  // namespace

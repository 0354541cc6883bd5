/*
 * Checks that an element can be docked to a left or a right anchor by making it the anchor's child
 * at local zero.
 */
#include <gtest/gtest.h>

#include "framework/interface/ui_elements_position.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIElementsPosition;
using Side = UIElementsPosition::Side;

TEST_F(WidgetScene, ElementsPositionDocksOnTheChosenSide) {
  Object& left = root_->AddChild("Left");
  left.transform().SetLocalPosition({-500, 0, 0});
  Object& right = root_->AddChild("Right");
  right.transform().SetLocalPosition({500, 0, 0});
  Object& element = root_->AddChild("Element");
  // Starts away from zero, so that the reset of the local position is visible.
  element.transform().SetLocalPosition({30, 40, 0});
  auto& position = element.AddComponent<UIElementsPosition>();
  position.leftOffset = &left;
  position.rightOffset = &right;

  position.Set(Side::Right);
  EXPECT_EQ(element.parent(), &right);
  EXPECT_EQ(element.transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(element.transform().position(), (Vec3{500, 0, 0}));
  position.Set(Side::Left);
  EXPECT_EQ(element.parent(), &left);
  EXPECT_EQ(element.transform().position(), (Vec3{-500, 0, 0}));

  element.transform().SetLocalPosition({5, 5, 0});
  // A value that names neither side must change nothing. The offset of (5, 5) matters: docking
  // left again would keep the same parent but reset it to zero.
  position.Set(static_cast<Side>(7));
  EXPECT_EQ(element.parent(), &left);
  EXPECT_EQ(element.transform().localPosition(), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace widget_test

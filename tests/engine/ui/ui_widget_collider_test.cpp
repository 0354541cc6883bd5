// A box collider fitted to a widget: taps land on the widget's rectangle wherever its pivot puts
// it, and follow it when it is resized at run time.

#include "engine/ui/ui_widget_collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UIWidget;
using engine::Vec2;

class FitBoxColliderTest : public ui_test::UIScene {
 protected:
  FitBoxColliderTest() : panel_(&Panel("Panel", *root_, 0)) {}

  // A piece at (100, 50), scaled by 2 in x by its parent, as a resized card would be.
  UIWidget& Piece(UIWidget::Pivot pivot, int width, int height) {
    Object& holder = panel_->AddChild("Holder");
    holder.transform().SetLocalScale({2, 1, 1});
    Object& o = holder.AddChild("Piece");
    o.transform().SetLocalPosition({50, 50, 0});
    auto& widget = o.AddComponent<UIWidget>();
    widget.pivot = pivot;
    widget.SetDimensions(width, height);
    return widget;
  }

  bool Hits(Vec2 world) {
    const auto hit = ui().RaycastAt(Screen(world));
    return hit && hit->object.Get() != nullptr && hit->object.Get()->name() == "Piece";
  }

  // Points just inside and just outside every side of the world rectangle (x0, y0)-(x1, y1).
  void ExpectCovers(float x0, float y0, float x1, float y1) {
    const float cx = (x0 + x1) / 2;
    const float cy = (y0 + y1) / 2;
    for (const Vec2 p : {Vec2{x0 + 1, cy}, Vec2{x1 - 1, cy}, Vec2{cx, y0 + 1}, Vec2{cx, y1 - 1}}) {
      EXPECT_TRUE(Hits(p)) << "inside at " << p.x << ", " << p.y;
      EXPECT_NE(world().Service<engine::Physics2D>().OverlapPoint(p), nullptr)
          << "the simulation's shape at " << p.x << ", " << p.y;
    }
    for (const Vec2 p : {Vec2{x0 - 1, cy}, Vec2{x1 + 1, cy}, Vec2{cx, y0 - 1}, Vec2{cx, y1 + 1}}) {
      EXPECT_FALSE(Hits(p)) << "outside at " << p.x << ", " << p.y;
    }
  }

  Object* panel_;
};

TEST_F(FitBoxColliderTest, CoversTheRectangleWhereverThePivotPutsIt) {
  struct Case {
    UIWidget::Pivot pivot;
    float x0, y0, x1, y1;  // the piece's rectangle in the world: 200 × 60 units after the scale
  };
  using P = UIWidget::Pivot;
  const Case cases[] = {
      {P::Center, 0, 20, 200, 80},       {P::BottomLeft, 100, 50, 300, 110}, {P::TopLeft, 100, -10, 300, 50},
      {P::TopRight, -100, -10, 100, 50}, {P::Right, -100, 20, 100, 80},      {P::Bottom, 0, 50, 200, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pivot));
    UIWidget& piece = Piece(c.pivot, 100, 60);
    engine::BoxCollider2D& box = engine::FitBoxCollider(piece);
    EXPECT_EQ(piece.object().GetComponents<engine::BoxCollider2D>().size(), 1u);
    EXPECT_EQ(box.size, (Vec2{100, 60}));
    ExpectCovers(c.x0, c.y0, c.x1, c.y1);
    world().DestroyImmediate(*piece.object().parent());
  }
}

TEST_F(FitBoxColliderTest, FollowsAResizeAndKeepsTheCollidersOwnSettings) {
  UIWidget& piece = Piece(UIWidget::Pivot::BottomLeft, 40, 40);
  auto& own = piece.object().AddComponent<engine::BoxCollider2D>();
  own.isTrigger = true;
  own.material.friction = 0.9f;
  own.size = {10, 10};

  EXPECT_EQ(&engine::FitBoxCollider(piece), &own) << "the collider already there is fitted";
  ExpectCovers(100, 50, 180, 90);

  // A piece grown and turned around its other corner while the game runs.
  piece.SetDimensions(120, 30);
  piece.pivot = UIWidget::Pivot::TopRight;
  EXPECT_TRUE(Hits({150, 70})) << "not fitted yet: the old rectangle still answers";
  engine::FitBoxCollider(piece);
  ExpectCovers(-140, 20, 100, 50);
  EXPECT_FALSE(Hits({150, 70}));
  EXPECT_TRUE(own.isTrigger);
  EXPECT_FLOAT_EQ(own.material.friction, 0.9f);
  EXPECT_EQ(piece.object().GetComponents<engine::BoxCollider2D>().size(), 1u);
}

}  // namespace

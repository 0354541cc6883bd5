/*
 * Checks the helpers that edit one part of a transform, reset or copy it, move it gradually, or
 * fill it from a matrix, along with the slicing of a texture into cells. Parents are given offsets
 * or rotations where the difference between local and world values matters. Values that pass
 * through a parent, a rotation or a blend are compared with a tolerance, while plainly stored ones
 * are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "foundation/extensions/material_extensions.h"
#include "foundation/extensions/matrix4x4_extensions.h"
#include "foundation/extensions/transform_extensions.h"

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformExtensions, OneCoordinateChangesAndTheOthersStay) {
  engine::testing::World world;
  auto& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 20, 30});
  auto& child = parent.AddChild("child");
  auto& t = child.transform();
  t.SetLocalPosition({1, 2, 3});

  TransformExtensions::SetLocalPositionX(t, 5);
  EXPECT_EQ(t.localPosition(), (engine::Vec3{5, 2, 3}));
  TransformExtensions::SetLocalPositionY(t, 6);
  TransformExtensions::SetLocalPositionZ(t, 7);
  EXPECT_EQ(t.localPosition(), (engine::Vec3{5, 6, 7}));

  // Sets the world coordinate: under a parent at x 10, world 0 means local -10. World y and z stay
  // at 20 + 6 and 30 + 7.
  TransformExtensions::SetPositionX(t, 0);
  ExpectNear(t.position(), {0, 26, 37});
  ExpectNear(t.localPosition(), {-10, 6, 7});
  TransformExtensions::SetPositionY(t, 0);
  ExpectNear(t.position(), {0, 0, 37});

  t.SetLocalEulerAngles({10, 20, 30});
  TransformExtensions::SetLocalRotationY(t, 45);
  EXPECT_EQ(t.localEulerAngles(), (engine::Vec3{10, 45, 30}));
  // An angle of -360 must not be normalised to 0, so the exact number written is read back.
  TransformExtensions::SetLocalRotationZ(t, -360);
  EXPECT_EQ(t.localEulerAngles(), (engine::Vec3{10, 45, -360})) << "local angles are kept as set";

  t.SetLocalEulerAngles({});
  parent.transform().SetLocalEulerAngles({0, 0, 30});
  // Again a world value: the parent already turns by 30, so reaching 90 leaves 60 for the local
  // angle.
  TransformExtensions::SetRotationZ(t, 90);
  EXPECT_NEAR(t.eulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(t.localEulerAngles().z, 60, 1e-3f);

  t.SetLocalScale({2, 3, 4});
  TransformExtensions::SetLocalScaleX(t, 9);
  EXPECT_EQ(t.localScale(), (engine::Vec3{9, 3, 4}));
}

TEST(TransformExtensions, ResetInEachSpace) {
  engine::testing::World world;
  auto& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({1, 1, 0});
  auto& child = parent.AddChild("child");
  child.transform().SetLocalPosition({4, 5, 6});
  child.transform().SetLocalEulerAngles({0, 0, 40});
  child.transform().SetLocalScale({2, 2, 2});

  // Without a space argument the local values are reset, so the child ends up exactly on its
  // parent.
  TransformExtensions::Reset(child.transform());
  EXPECT_EQ(child.transform().localPosition(), (engine::Vec3{}));
  EXPECT_EQ(child.transform().localEulerAngles(), (engine::Vec3{}));
  EXPECT_EQ(child.transform().localScale(), engine::Vec3::One());

  child.transform().SetLocalPosition({4, 5, 6});
  // In world space the child goes to the origin of the world, which lies at (-1, -1, 0) as seen
  // from a parent at (1, 1, 0).
  TransformExtensions::Reset(child.transform(), engine::Space::World);
  ExpectNear(child.transform().position(), {0, 0, 0});
  ExpectNear(child.transform().localPosition(), {-1, -1, 0});
}

TEST(TransformExtensions, SetCopiesAndIsChildFollowsAncestry) {
  engine::testing::World world;
  auto& a = world.CreateObject("a");
  auto& b = a.AddChild("b");
  auto& c = b.AddChild("c");
  auto& other = world.CreateObject("other");
  other.transform().SetLocalPosition({1, 2, 3});
  other.transform().SetLocalScale({2, 2, 2});
  TransformExtensions::Set(c.transform(), other.transform());
  EXPECT_EQ(c.transform().localPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(c.transform().localScale(), (engine::Vec3{2, 2, 2}));

  // The possible ancestor comes first and the descendant second. The walk covers any depth, here
  // from c through b to a, and begins at the object itself, so an object counts as its own child.
  EXPECT_TRUE(TransformExtensions::IsChild(&a.transform(), &c.transform()));
  EXPECT_TRUE(TransformExtensions::IsChild(&c.transform(), &c.transform())) << "its own child";
  EXPECT_FALSE(TransformExtensions::IsChild(&c.transform(), &a.transform()));
  EXPECT_FALSE(TransformExtensions::IsChild(&other.transform(), &c.transform()));
  // A null on either side answers false.
  EXPECT_FALSE(TransformExtensions::IsChild(nullptr, &c.transform()));
  EXPECT_FALSE(TransformExtensions::IsChild(&a.transform(), nullptr));
}

TEST(TransformExtensions, SmoothStepsUseTheTimeScaleOverSmoothness) {
  engine::testing::World world;
  auto& o = world.CreateObject("o");
  // The step covers time scale divided by smoothness of the remaining way: with a time scale of 1
  // and a smoothness of 4, a quarter of 10 is 2.5. A larger smoothness therefore moves more
  // slowly.
  TransformExtensions::SmoothPosition(o.transform(), {10, 0, 0}, 4);
  ExpectNear(o.transform().localPosition(), {2.5f, 0, 0});
  // Dividing 1 by 0.5 gives 2, which unclamped would overshoot the target.
  TransformExtensions::SmoothScale(o.transform(), {3, 3, 3}, 0.5f);  // factor clamped to 1
  ExpectNear(o.transform().localScale(), {3, 3, 3});
  TransformExtensions::SmoothRotation(o.transform(), engine::Quat::Euler({0, 0, 90}), 1);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 90, 1e-3f);
}

TEST(Matrix4x4Extensions, PositionRotationAndScale) {
  Matrix4x4 m;
  // A quarter turn about z, scaled by 2, moved to (1, 2, 3).
  m(0, 0) = 0, m(0, 1) = -2, m(0, 3) = 1;
  // Each of the first three columns is a turned axis, and its length is the scale: (0, 2, 0) has
  // length 2. The fourth column holds the position.
  m(1, 0) = 2, m(1, 1) = 0, m(1, 3) = 2;
  m(2, 2) = 2, m(2, 3) = 3;
  EXPECT_EQ(Matrix4x4Extensions::GetPosition(m), (engine::Vec3{1, 2, 3}));
  ExpectNear(Matrix4x4Extensions::GetScale(m), {2, 2, 2});
  const engine::Quat q = Matrix4x4Extensions::GetRotation(m);
  // A quarter turn about z takes the x axis to the y axis. The unit length of the result shows
  // that the scale was removed before the rotation was read.
  ExpectNear(q.Rotate({1, 0, 0}), {0, 1, 0});
  engine::testing::World world;
  auto& o = world.CreateObject("o");
  TransformExtensions::FromMatrix4x4(o.transform(), m);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 90, 1e-3f);
}

TEST(MaterialExtensions, GetSliceCountsRowsFromTheTop) {
  struct Case {
    int row, column, rows, columns;
    engine::Rect expected;
  };
  // Rows count from the top but y grows upward, so y is 1 - (row + 1) / rows. Row 0 of 3 starts at
  // 2/3, and column 2 of 4 starts at x 0.5. The unequal counts in the last two cases would expose
  // swapped rows and columns.
  const std::vector<Case> cases = {
      {0, 0, 2, 2, {0, 0.5f, 0.5f, 0.5f}},
      {1, 1, 2, 2, {0.5f, 0, 0.5f, 0.5f}},
      {0, 2, 3, 4, {0.5f, 2.f / 3.f, 0.25f, 1.f / 3.f}},
      {2, 0, 3, 1, {0, 0, 1, 1.f / 3.f}},
  };
  for (const Case& c : cases) {
    const engine::Rect r = MaterialExtensions::GetSlice(c.row, c.column, c.rows, c.columns);
    EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-6f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-6f);
  }
}

}  // namespace

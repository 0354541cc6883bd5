/*
 * Checks the helpers that copy objects into a hierarchy and those that walk a subtree to change or
 * collect things. Each test builds its own world, creates a small tree there and reads the tree
 * back after the call. Template supplies a source object whose values all differ from what
 * placement writes, and Marker records what its creation hook could see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/testing/world.h"
#include "foundation/extensions/scene_object_extensions.h"

namespace {

class Marker : public engine::Cloneable<Marker, engine::Behaviour> {
 public:
  // Stays -1 unless Awake finds a parent, so a hook that ran before the copy was attached would
  // show up as -1.
  int awakeParentLayer = -1;
  int value = 0;

 protected:
  void Awake() override {
    if (object().parent() != nullptr) awakeParentLayer = object().parent()->layer;
  }
};

// Builds an object with a non-default position and scale, a component value and two levels of
// descendants, so a copy reveals both what was reset and what was carried over. The world must
// outlive the returned reference.
engine::Object& Template(engine::testing::World& world) {
  auto& original = world.CreateObject("Bubble");
  original.transform().SetLocalPosition({3, 4, 5});
  original.transform().SetLocalScale({2, 2, 2});
  original.AddComponent<Marker>().value = 7;
  original.AddChild("Inner").AddChild("Deep");
  return original;
}

TEST(SceneObjectExtensions, AddChildPutsAResetCopyOnTheParentsLayer) {
  engine::testing::World world;
  auto& original = Template(world);
  auto& parent = world.CreateObject("Parent");
  parent.layer = 5;
  engine::Object* copy = SceneObjectExtensions::AddChild(&parent, &original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &parent);
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vec3{}));
  EXPECT_EQ(copy->transform().localScale(), engine::Vec3::One());
  EXPECT_EQ(copy->layer, 5);
  // Deep sits two levels below the copy, so a layer set only on the copy and its direct children
  // would fail here.
  EXPECT_EQ(copy->Find("Inner/Deep")->layer, 5) << "every descendant";
  ASSERT_NE(copy->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Marker>()->value, 7);
  EXPECT_EQ(original.transform().localPosition(), (engine::Vec3{3, 4, 5})) << "the template is left alone";
}

TEST(SceneObjectExtensions, AddChildWithoutAParentGivesAnUnparentedCopyAsItWas) {
  engine::testing::World world;
  auto& original = Template(world);
  // Without a parent there is no placement step: position and scale stay as in the template
  // instead of becoming zero and one.
  engine::Object* copy = SceneObjectExtensions::AddChild(nullptr, &original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vec3{3, 4, 5}));
  EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{2, 2, 2}));
  // The cast gives the null a type, so that the overload taking an object is chosen. A null source
  // yields null.
  EXPECT_EQ(SceneObjectExtensions::AddChild(nullptr, static_cast<const engine::Object*>(nullptr)), nullptr);
}

TEST(SceneObjectExtensions, AddChildOfAPrefabOrANameIsPlacedTheSameWay) {
  engine::testing::World world;
  auto& parent = world.CreateObject("Parent");
  parent.layer = 8;
  // The builder sets position (1, 1, 1) itself, so the zero expected below proves that placement
  // runs after the builder and overrides it.
  const engine::Prefab prefab{"Tile", [](engine::Object& root) {
                                root.transform().SetLocalPosition({1, 1, 1});
                                root.AddComponent<Marker>();
                                root.AddChild("Icon");
                              }};
  engine::Object* tile = SceneObjectExtensions::AddChild(&parent, prefab);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->transform().localPosition(), (engine::Vec3{}));
  EXPECT_EQ(tile->Find("Icon")->layer, 8);
  // Awake reads the layer from the parent, so 8 is only possible if the copy was attached before
  // the hook ran.
  EXPECT_EQ(tile->GetComponent<Marker>()->awakeParentLayer, 8) << "creation hooks run once it is in place";
  // A string creates a new, empty object of that name instead of copying one.
  engine::Object* empty = SceneObjectExtensions::AddChild(&parent, std::string("Empty"));
  EXPECT_EQ(empty->parent(), &parent);
  EXPECT_EQ(empty->layer, 8);
}

TEST(SceneObjectExtensions, LayersReachEveryDepthTagsOnlyOneLevel) {
  engine::testing::World world;
  auto& root = world.CreateObject("Root");
  auto& child = root.AddChild("Child");
  auto& grandchild = child.AddChild("Grandchild");
  SceneObjectExtensions::SetLayerRecursively(root, 3);
  EXPECT_EQ(grandchild.layer, 3);
  // Despite its name, this call stops at direct children: Root and Child change while Grandchild
  // keeps the default tag.
  SceneObjectExtensions::SetTagRecursively(root, "Piece");
  EXPECT_EQ(root.tag, "Piece");
  EXPECT_EQ(child.tag, "Piece");
  EXPECT_EQ(grandchild.tag, "Untagged");
}

TEST(SceneObjectExtensions, ComponentsByTagAndGetOrAdd) {
  engine::testing::World world;
  auto& root = world.CreateObject("Root");
  root.tag = "T";
  auto& a = root.AddChild("A");
  a.tag = "T";
  auto& b = a.AddChild("B");
  b.tag = "T";
  Marker& onB = b.AddComponent<Marker>();
  root.AddChild("C").tag = "Other";
  // The result follows the walk Root, A, B. The first two carry the tag but no Marker and give
  // null, while C is dropped for its tag. Callers must therefore check each entry before using it.
  const std::vector<Marker*> found = SceneObjectExtensions::GetComponentsInChildrenWithTag<Marker>(root, "T");
  EXPECT_EQ(found, (std::vector<Marker*>{nullptr, nullptr, &onB}))
      << "tagged objects without it give an empty entry";

  Marker& added = SceneObjectExtensions::GetOrAddComponent<Marker>(a);
  // The second call must return the component added by the first, so the addresses are compared
  // and not the values.
  EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(a), &added);
  EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<Marker>(onB), &onB);
  // Called on a component, the search starts at that component's own object, so B is included and
  // its ancestors are not.
  EXPECT_EQ(ComponentExtensions::GetComponentsInChildrenWithTag<Marker>(onB, "T"),
            (std::vector<Marker*>{&onB}));
}

TEST(SceneObjectExtensions, CollidersAreSwitchedThroughTheSubtree) {
  engine::testing::World world;
  auto& root = world.CreateObject("Root");
  auto& box = root.AddComponent<engine::BoxCollider>();
  auto& hidden = root.AddChild("Hidden");
  auto& hiddenBox = hidden.AddComponent<engine::BoxCollider>();
  hidden.SetActive(false);
  SceneObjectExtensions::SetCollisionRecursively(root, false);
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(hiddenBox.enabled()) << "inactive ones only when asked";
  // The third argument includes inactive objects. It is needed because the call without it left
  // the box under Hidden enabled.
  SceneObjectExtensions::SetCollisionRecursively(root, false, true);
  EXPECT_FALSE(hiddenBox.enabled());
}

}  // namespace

/*
 * Exercises the object model: cloning templates and prefabs, messages sent by name, transforms
 * under a parent, scene loading and lookup by type. Two small components serve as subjects, one
 * holding handles that a clone has to redirect, the other recording the messages it receives. Each
 * test builds its own world, so objects, scenes and log entries don't carry over between tests.
 * Calls through the arrow go to the engine's world, while the dot reaches the test wrapper with
 * its stepping and captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/world.h"

namespace {

class Linker : public engine::Cloneable<Linker> {
 public:
  static constexpr std::string_view kTypeName = "Test.Linker";
  std::string_view TypeName() const override { return kTypeName; }
  engine::Handle<engine::Object> inside;
  engine::Handle<engine::Object> outside;
  std::vector<engine::Handle<Linker>> peers;
  int value = 0;
  // Cloning finds the handles through this method, so a new handle field has to be visited here to
  // be redirected. The outside handle is visited too: the component doesn't decide which targets
  // belong to the copy.
  void VisitReferences(engine::ReferenceVisitor& v) override {
    v(inside);
    v(outside);
    v(peers);
  }
};

class Listener : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  void OnClick() { heard.push_back("click"); }
  void OnPress(bool pressed) { heard.push_back(pressed ? "press" : "release"); }
  // The cast drops the fraction, so a delta of 12 gives "drag 12" rather than a text with
  // decimals.
  void OnDrag(engine::Vec2 delta) { heard.push_back("drag " + std::to_string(static_cast<int>(delta.x))); }
  const engine::MessageTable& Messages() const override {
    // Built on the first call and shared by all Listeners. The strings are what senders must spell
    // exactly; renaming a method alone doesn't change the message it answers to.
    static const auto table = engine::MessageTable::For<Listener>(
        {{"OnClick", &Listener::OnClick}, {"OnPress", &Listener::OnPress}, {"OnDrag", &Listener::OnDrag}});
    return table;
  }
};

// Compares each axis with an absolute tolerance, since rotations and divisions leave small float
// errors. A NaN makes it false.
bool Near(engine::Vec3 a, engine::Vec3 b) {
  return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

}  // namespace

TEST(Instantiate, CopiesRemapReferencesIntoTheCopyAndKeepOutsideOnes) {
  engine::testing::World w;
  auto& outsideObject = w.CreateObject("outside");
  auto& templ = w.CreateObject("Item");
  auto& part = templ.AddChild("part");
  auto& a = templ.AddComponent<Linker>();
  auto& b = part.AddComponent<Linker>();
  a.inside = part;
  a.outside = outsideObject;
  // One peer sits on the child and one is the component itself, so both kinds of link inside the
  // template are covered, and their order must survive the copy.
  a.peers = {b, a};
  a.value = 7;

  auto& copy = w->Instantiate(templ);
  EXPECT_EQ(copy.name(), "Item(Clone)");
  auto* ca = copy.GetComponent<Linker>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->value, 7);
  EXPECT_EQ(ca->inside.Get(), &copy.child(0));
  EXPECT_EQ(ca->outside.Get(), &outsideObject);
  ASSERT_EQ(ca->peers.size(), 2u);
  // Comparing addresses matters here: a handle still aimed at the template would point to a Linker
  // that looks just the same.
  EXPECT_EQ(ca->peers[0].Get(), copy.child(0).GetComponent<Linker>());
  EXPECT_EQ(ca->peers[1].Get(), ca);
  EXPECT_EQ(a.inside.Get(), &part);  // the template is untouched
}

TEST(Instantiate, PrefabBuildsBeforeAwakeAndUnderItsParent) {
  engine::testing::World w;
  auto& parent = w.CreateObject("parent");
  parent.layer = 5;
  const engine::Prefab tile{"Tile", [](engine::Object& root) {
                              root.AddComponent<Linker>().value = 3;
                              root.AddChild("Icon");
                            }};
  auto& made = w->Instantiate(tile, &parent);
  EXPECT_EQ(made.parent(), &parent);
  EXPECT_EQ(made.GetComponent<Linker>()->value, 3);
  EXPECT_TRUE(made.GetComponent<Linker>()->awakened());
  EXPECT_NE(made.Find("Icon"), nullptr);
}

TEST(Messages, DeliveredByNameToEveryAnsweringComponent) {
  engine::testing::World w;
  auto& o = w.CreateObject("button");
  auto& l1 = o.AddComponent<Listener>();
  auto& l2 = o.AddComponent<Listener>();
  EXPECT_TRUE(engine::SendMessage(o, "OnPress", true));
  // The argument's type has to suit the method behind the name: a bool for OnPress, a Vec2 for
  // OnDrag, nothing for OnClick.
  EXPECT_TRUE(engine::SendMessage(o, "OnDrag", engine::Vec2{12, 0}));
  EXPECT_TRUE(engine::SendMessage(o, "OnClick"));
  EXPECT_EQ(l1.heard, (std::vector<std::string>{"press", "drag 12", "click"}));
  EXPECT_EQ(l2.heard, l1.heard);

  EXPECT_FALSE(engine::SendMessage(o, "Load"));
  EXPECT_TRUE(w.log().Contains(engine::log::Level::Error, "SendMessage Load has no receiver!"));
  // Without this, the error from the first send would still be counted in the check below.
  w.log().Clear();
  // The empty braces stand for no argument, needed to reach the options. The result is still
  // false; only the error is silenced.
  EXPECT_FALSE(engine::SendMessage(o, "Load", {}, engine::SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(w.log().Count(engine::log::Level::Error), 0);
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  engine::testing::World w;
  auto& parent = w.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& o = w.CreateObject("o");
  o.transform().SetLocalPosition({10, 4, 0});

  o.SetParent(&parent);
  EXPECT_TRUE(Near(o.transform().position(), {10, 4, 0}));
  // World (10, 4) less the parent's (10, 0) is (0, 4); turned back by 90 degrees it is (4, 0), and
  // halved by the scale it is (2, 0).
  EXPECT_TRUE(Near(o.transform().localPosition(), {2, 0, 0}));
  EXPECT_TRUE(Near(o.transform().lossyScale(), {1, 1, 1}));

  auto& ui = w.CreateObject("ui");
  ui.transform().SetLocalPosition({1, 1, 0});
  ui.SetParent(&parent, false);
  EXPECT_TRUE(Near(ui.transform().localPosition(), {1, 1, 0}));
  // Here the local pose is kept: (1, 1) scaled is (2, 2), turned by 90 degrees (-2, 2), and moved
  // by 10 it is (8, 2).
  EXPECT_TRUE(Near(ui.transform().position(), {8, 2, 0}));
  EXPECT_TRUE(Near(ui.transform().InverseTransformPoint(ui.transform().position()), {0, 0, 0}));
}

TEST(Transform, EulerAnglesStayAsSetAndRoundTripThroughQuaternions) {
  engine::testing::World w;
  auto& door = w.CreateObject("door");
  door.transform().SetLocalEulerAngles({0, 0, -360});
  // Compared exactly, because the angle must be kept as given; one rebuilt from the rotation could
  // not tell -360 from 0.
  EXPECT_EQ(door.transform().localEulerAngles().z, -360.f);
  // The angles must come back in the same form, so 270 may not return as -90, though both are the
  // same rotation.
  for (const engine::Vec3 e : {engine::Vec3{10, 20, 30}, engine::Vec3{0, 0, 270}, engine::Vec3{45, 300, 5}}) {
    EXPECT_TRUE(Near(engine::Quat::Euler(e).ToEuler(), e)) << e.x << " " << e.y << " " << e.z;
  }
  door.transform().Reset();
  EXPECT_TRUE(Near(door.transform().localScale(), {1, 1, 1}));
}

TEST(Scenes, LoadsReplaceKeepAndNotify) {
  engine::testing::World w;
  std::vector<std::string> loaded;
  auto connection = w->sceneLoaded.Connect(
      [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(std::to_string(s.buildIndex())); });
  w->RegisterScene(0, "shell", [](engine::World& world, engine::Scene&) {
    auto& manager = world.CreateObject("manager");
    world.DontDestroyOnLoad(manager);
    world.CreateObject("menu");
  });
  w->RegisterScene(1, "empty", [](engine::World&, engine::Scene&) {});
  w->RegisterScene(2, "activity", [](engine::World& world, engine::Scene&) { world.CreateObject("game"); });
  w->LoadSceneNow(0);
  // LoadSceneNow has the objects in place on return, with no step in between, unlike the two loads
  // below.
  EXPECT_NE(w->Find("menu"), nullptr);

  w.Step();
  auto op = w->LoadSceneAsync("activity");  // asked after frame 1: the scene appears at the end of frame 2
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(w->IsLoadingScene());
  w.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(w->activeScene().buildIndex(), 2);
  EXPECT_EQ(w->Find("menu"), nullptr);     // replaced
  EXPECT_NE(w->Find("manager"), nullptr);  // kept across loads
  EXPECT_NE(w->Find("game"), nullptr);

  w->LoadScene(1, engine::LoadSceneMode::Additive);
  w.Step();
  EXPECT_NE(w->Find("game"), nullptr);
  // One build index for each load, in the order the scenes appeared, whichever way the load was
  // asked for.
  EXPECT_EQ(loaded, (std::vector<std::string>{"0", "2", "1"}));

  // No scene has this index. The request must end in a log entry rather than stop the world from
  // stepping.
  w->LoadScene(99);
  w.Step();
  EXPECT_TRUE(w.log().Contains(engine::log::Level::Error, "Scene with build index 99 couldn't be loaded"));
}

TEST(Find, ByTypeSeesActiveObjectsOnly) {
  engine::testing::World w;
  auto& a = w.CreateObject("a");
  a.AddComponent<Listener>();
  auto& b = w.CreateObject("b");
  b.AddComponent<Listener>();
  b.SetActive(false);
  EXPECT_EQ(w->FindObjectsOfType<Listener>().size(), 1u);
  EXPECT_EQ(w->FindObjectOfType<Listener>(), a.GetComponent<Listener>());
  // The object has no children, so the one result is its own component: the search includes the
  // object it starts from.
  EXPECT_EQ(a.GetComponentsInChildren<Listener>(true).size(), 1u);
}

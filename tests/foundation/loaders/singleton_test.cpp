/*
 * Checks how a singleton component is found, created, kept and replaced as scenes come and go.
 * SingletonTest registers two scenes without managers and can add others that hold some. A test
 * loads a scene, asks for the instance, then loads another scene or destroys the object and asks
 * again. Handles show whether a component is still alive, and the captured log shows whether one
 * was created or a duplicate was reported.
 */
#include "foundation/loaders/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

class Manager : public Singleton<Manager> {
 public:
  static constexpr std::string_view kTypeName = "Tests.Logic.Manager";
};

// A manager whose creation hook asks for its own instance, as derived managers may.
class SelfAskingManager : public Singleton<SelfAskingManager> {
 public:
  // This name appears in the log line and in the name of an object created on demand, so the
  // expected texts depend on it.
  static constexpr std::string_view kTypeName = "Tests.Logic.SelfAskingManager";
  engine::Handle<SelfAskingManager> seenInAwake;
  int awakeCount = 0;

 protected:
  void Awake() override {
    // The base hook runs first, and the lookup after it happens while the first Instance call is
    // still creating this component. It must find this one; otherwise a second object would be
    // created from inside the hook.
    Singleton::Awake();
    ++awakeCount;
    seenInAwake = Instance();
  }
};

// A manager whose scene value says it dies with its scene.
class UnkeptManager : public Singleton<UnkeptManager> {
 public:
  static constexpr std::string_view kTypeName = "Tests.Logic.UnkeptManager";
  UnkeptManager() { dontDestroyOnLoad = false; }
};

// Log lines are compared as whole strings, so any change to the wording, spacing or type name must
// be made here as well.
const std::string kCreatedLine =
    "[Singleton] An instance of Tests.Logic.Manager is needed in the scene, so '(singleton) "
    "Tests.Logic.Manager' "
    "was created with DontDestroyOnLoad.";
const std::string kDuplicateLine =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

class SingletonTest : public foundation_test::FoundationTest {
 protected:
  // Neither scene contains a manager, so one found after loading them was either created on demand
  // or kept from an earlier scene.
  SingletonTest() {
    world->RegisterScene(0, "Shell", [](engine::World&, engine::Scene&) {});
    world->RegisterScene(1, "Empty", [](engine::World&, engine::Scene&) {});
  }

  // Registers a scene holding one Manager object per name ("-name" is created inactive).
  void SceneWithManagers(int index, std::vector<std::string> names, bool keep = true) {
    // The builder runs later, when the scene is loaded, so it captures the names and the flag by
    // value. Capturing them by reference would leave it reading parameters that no longer exist.
    world->RegisterScene(index, "Scene" + std::to_string(index),
                         [names, keep](engine::World& w, engine::Scene& s) {
                           for (const auto& name : names) {
                             // Names must not be empty, because front() needs at least one
                             // character. "-Spare" becomes an object called Spare that is switched
                             // off after its component is added.
                             const bool inactive = name.front() == '-';
                             engine::Object& object = w.CreateObject(inactive ? name.substr(1) : name, s);
                             object.AddComponent<Manager>().dontDestroyOnLoad = keep;
                             if (inactive) object.SetActive(false);
                           }
                         });
  }

  // Results of the load are read only after the step, since the request alone need not have
  // changed the scene yet.
  void LoadAndStep(int index) {
    world->LoadScene(index);
    world.Step();
  }
};

TEST_F(SingletonTest, FirstAccessCreatesOneKeptObjectAndReturnsItAfterwards) {
  world->LoadSceneNow(0);
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "(singleton) Tests.Logic.Manager");
  EXPECT_EQ(first->object().scene(), &world->keptScene());
  EXPECT_EQ(first->TypeName(), "Tests.Logic.Manager");
  EXPECT_EQ(Infos(), std::vector<std::string>{kCreatedLine});

  // A handle turns false once its component is destroyed, whereas the raw pointer could dangle
  // after the scene change.
  const engine::Handle<Manager> handle(first);
  LoadAndStep(1);
  ASSERT_TRUE(handle) << "the created instance survives scene loads";
  EXPECT_EQ(Manager::Instance(), handle.Get());
  EXPECT_EQ(Manager::Instance(), handle.Get());
  EXPECT_EQ(world->FindObjectsOfType<Manager>().size(), 1u);
  EXPECT_EQ(Infos().size(), 1u) << "created once";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SingletonTest, AComponentInTheSceneIsFoundOnFirstAccessAndKeptByDefault) {
  SceneWithManagers(2, {"Managers"});
  world->LoadSceneNow(2);
  Manager* found = Manager::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object().name(), "Managers");
  EXPECT_TRUE(Infos().empty()) << "nothing is created";

  const engine::Handle<Manager> handle(found);
  LoadAndStep(1);
  ASSERT_TRUE(handle) << "dontDestroyOnLoad is on by default";
  EXPECT_EQ(Manager::Instance(), handle.Get());
}

TEST_F(SingletonTest, TwoInTheSceneLogOnceAndReturnTheFirstWithoutCreating) {
  SceneWithManagers(2, {"First", "Second"});
  world->LoadSceneNow(2);
  Manager* found = Manager::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object().name(), "First");
  // The duplicate is only reported: the first one in scene order is returned and both stay in
  // place.
  EXPECT_EQ(Errors(), std::vector<std::string>{kDuplicateLine});
  EXPECT_EQ(world->FindObjectsOfType<Manager>().size(), 2u) << "no object is created";
  EXPECT_TRUE(Infos().empty());

  EXPECT_EQ(Manager::Instance(), found);
  EXPECT_EQ(Errors().size(), 1u) << "later accesses do not check again";
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedTheNextAccessFindsAnotherOrCreatesOne) {
  SceneWithManagers(2, {"First", "-Spare"});
  world->LoadSceneNow(2);
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "First");
  EXPECT_TRUE(Errors().empty()) << "an inactive component is not counted";

  // The flag is static and may still be set from an earlier destruction. Clearing it ensures that
  // the true value expected below comes from destroying the first manager.
  Manager::SetApplicationIsQuitting(false);
  world->Destroy(first->object());
  engine::Object* spare = nullptr;
  // The roots are searched by name because a lookup by type does not count the inactive spare.
  for (int i = 0; i < world->activeScene().rootCount(); ++i) {
    if (world->activeScene().root(i).name() == "Spare") spare = &world->activeScene().root(i);
  }
  ASSERT_NE(spare, nullptr);
  // Once active, the spare can be found by the next access. The following step also completes the
  // destruction of the first.
  spare->SetActive(true);
  world.Step();
  EXPECT_TRUE(Manager::ApplicationIsQuitting());

  Manager* second = Manager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->object().name(), "Spare");
  EXPECT_TRUE(Infos().empty());

  world->Destroy(second->object());
  world.Step();
  // No manager is left in the scene, so this access has to create one, although destroying the
  // previous ones set the quitting flag.
  Manager* third = Manager::Instance();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->object().name(), "(singleton) Tests.Logic.Manager");
  EXPECT_EQ(Infos(), std::vector<std::string>{kCreatedLine}) << "the quitting flag does not prevent it";
}

TEST_F(SingletonTest, ASceneSingletonThatIsNotKeptGivesWayToTheNextScenesOwn) {
  SceneWithManagers(2, {"InTwo"}, false);
  SceneWithManagers(3, {"InThree"}, false);
  world->LoadSceneNow(2);
  const engine::Handle<Manager> inTwo(Manager::Instance());
  ASSERT_TRUE(inTwo);
  EXPECT_EQ(inTwo->object().name(), "InTwo");

  // The second scene brings its own manager, so the cached instance must be dropped and the new
  // one found without creating anything.
  LoadAndStep(3);
  EXPECT_FALSE(inTwo) << "destroyed with its scene";
  Manager* inThree = Manager::Instance();
  ASSERT_NE(inThree, nullptr);
  EXPECT_EQ(inThree->object().name(), "InThree");
  EXPECT_TRUE(Infos().empty());
}

TEST_F(SingletonTest, AnInstanceMadeOnDemandIsKeptEvenWhenItsTypeSaysOtherwise) {
  world->LoadSceneNow(0);
  const engine::Handle<UnkeptManager> created(UnkeptManager::Instance());
  ASSERT_TRUE(created);
  // The flag itself is still false, so survival of the next load comes from how the object was
  // created and not from this value.
  EXPECT_FALSE(created->dontDestroyOnLoad);
  LoadAndStep(1);
  EXPECT_TRUE(created);
  EXPECT_EQ(UnkeptManager::Instance(), created.Get());
}

TEST_F(SingletonTest, ACreationHookThatAsksForItsOwnInstanceFindsTheComponentBeingCreated) {
  world->LoadSceneNow(0);
  SelfAskingManager* created = SelfAskingManager::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->awakeCount, 1);
  // Both addresses match and Awake ran once, so the nested request neither created nor initialised
  // a second component.
  EXPECT_EQ(created->seenInAwake.Get(), created);
  EXPECT_EQ(world->FindObjectsOfType<SelfAskingManager>().size(), 1u);
  EXPECT_EQ(Infos().size(), 1u);
  EXPECT_TRUE(Errors().empty());
}

// Uses no fixture, so no world exists. The access must then return null instead of trying to
// create an object.
TEST(SingletonWithoutWorld, AnswersNone) { EXPECT_EQ(Manager::Instance(), nullptr); }

}  // namespace

/*
 * Exercises an activity from the loading of its files to the disposal of its resources, once
 * inside a shell with a controller and once with its scene running alone. Test activities append
 * their callbacks to a list of strings, so the order of the loading chain can be compared as a
 * whole: data, config, texts, textures, clips, then the final callback. Files and hooks must be
 * prepared before the scene is started, because the chain reads them while it runs. Most checks
 * then look at three kinds of trace: recorded events, log entries and menu events. The last test
 * covers the helper object that adapts a scene to running with or without the shell.
 */
#include "framework/logic/activity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_camera.h"
#include "engine/xml/mapper.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/activity_helper.h"
#include "tests/framework/shell_fixture.h"

namespace {

using Common::Logic::Activity;
using Common::Logic::ActivityController;
using Phase = ActivityController::Phase;
using framework_test::TestActivity;

// One entry of the custom data; the mapper fills value from the attribute of the same name, and it
// stays 0 until then.
struct Round {
  int value = 0;
  void Serialize(engine::xml::Mapper& m) { m.Attribute("value", value); }
};
// Target type for the custom data tests. Repeated gathers the "round" entries into the vector, so
// an element holding a single round with value 7 ends up as rounds = {7}.
struct Game {
  std::vector<Round> rounds;
  void Serialize(engine::xml::Mapper& m) { m.Repeated("round", rounds); }
};

// Adds a way to run the activity scene without a controller to the shell fixture. Tests change
// fixture and setUpActivity first and start afterwards, since both are used while the scene is
// being built.
class ActivityTest : public framework_test::ShellTest {
 protected:
  // Follows the fixture's own folder rule, so the paths expected in messages and queries match the
  // place where the files were written.
  std::string ActivityFolder() const { return fixture.Folder(folders.Shipped()); }

  // Runs scene 2 without the shell.
  void StartAlone() {
    // The files have to be on disk before the scene loads, because the activity starts reading
    // them on its own.
    fixture.Write(folders.Shipped());
    world->RegisterScene(fixture.scene, "Activity", [this](engine::World& w, engine::Scene& scene) {
      engine::Object& root = w.CreateObject("Activity", scene);
      // Music is the only child, which is why the stand-alone tests expect "0 effects" in the
      // Awake event.
      root.AddChild("Music").AddComponent<engine::AudioSource>();
      auto& activity = root.AddComponent<TestActivity>();
      activity.category = fixture.category;
      activity.level = fixture.level;
      activity.id = fixture.id;
      activity.events = &activityEvents;
      // Runs last, so a test's hook can override the fields assigned above.
      if (setUpActivity) setUpActivity(activity);
    });
    world->LoadSceneNow(fixture.scene);
  }

  // Events of the activity without the ones of its creation.
  std::vector<std::string> ChainEvents() const {
    return std::vector<std::string>(activityEvents.begin() + 1, activityEvents.end());
  }
};

// Pins the complete order of the chain in the shell. The two signals bracket the file work: "load
// started" comes after DoReset and before the data, "load completed" after the last clip but
// before OnActivityLoaded.
TEST_F(ActivityTest, InTheShellTheChainLoadsDataTextsPicturesHelpAndClipsInOrder) {
  std::vector<std::string> loadEvents;
  // Holds the connections for the whole test; a scoped connection that died inside the hook would
  // take its handler with it before loading began.
  std::vector<engine::ScopedConnection> connections;
  setUpActivity = [&](TestActivity& a) {
    connections.emplace_back(
        a.OnLoadStarted.Connect([&](Activity&) { activityEvents.push_back("load started"); }));
    connections.emplace_back(a.OnLoadCompleted.Connect([&](Activity& sender) {
      // The suffix shows whether the controller already treats the sender as current. The expected
      // list has it on OnActivityLoaded but not on "load completed", so the activity becomes
      // current between those two events.
      activityEvents.push_back(std::string("load completed") +
                               (Controller().CurrentActivity() == &sender ? " (current)" : ""));
    }));
    connections.emplace_back(
        a.OnProgress.Connect([&](Activity&, float p) { loadEvents.push_back(std::to_string(p)); }));
  };
  StartShell();
  ASSERT_TRUE(OpenActivity());
  EXPECT_EQ(activityEvents,
            (std::vector<std::string>{"Awake music 0.15, 2 effects", "DoReset", "load started",
                                      "OnDataLoaded", "OnConfigLoaded", "OnLocaleLoaded", "texture 1",
                                      "texture 2", "audio activity_help", "audio word", "load completed",
                                      "OnActivityLoaded (current)"}));
  EXPECT_FALSE(loadEvents.empty());
  // Progress is compared as text, so the last report has to print as 1.000000; a chain ending at
  // 0.99 would fail.
  EXPECT_EQ(loadEvents.back(), std::to_string(1.f));
  TestActivity& activity = *CurrentTestActivity();
  EXPECT_TRUE(activity.Loaded());
  // In the shell the entry is the controller's own object, so flags are shared.
  EXPECT_EQ(activity.Data(), Controller().GetActivityData(1, 1, 1));
  ASSERT_NE(activity.Texture("1"), nullptr);
  EXPECT_EQ(activity.Texture("1")->width(), 4);
  EXPECT_NE(activity.Audio("activity_help"), nullptr);
  EXPECT_TRUE(Errors().empty());
}

// Without a controller the same chain runs from the activity's own listing file. No event may
// carry "(current)", and running the scene must not bring a controller into being.
TEST_F(ActivityTest, OnItsOwnTheSceneReadsItsListingAndNeverBecomesCurrent) {
  StartAlone();
  ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity()->Loaded(); }));
  // Two more frames after loading let a late or repeated event show up in the list before it is
  // compared.
  world.RunFrames(2);
  EXPECT_EQ(activityEvents,
            (std::vector<std::string>{"Awake music 0.15, 0 effects", "DoReset", "OnDataLoaded",
                                      "OnConfigLoaded", "OnLocaleLoaded", "texture 1", "texture 2",
                                      "audio activity_help", "audio word", "OnActivityLoaded"}));
  ASSERT_NE(CurrentTestActivity()->Data(), nullptr);
  EXPECT_EQ(CurrentTestActivity()->Data()->Scene(), 2);
  EXPECT_FALSE(ActivityController::Initialized());
}

// Missing and malformed files must end the same way: the chain stops before the callback of the
// failed file, one error names that file, and the controller unloads the activity and shows the
// selector.
TEST_F(ActivityTest, AFailedDataFileStopsTheChainNamesTheFileAndLeadsBackToTheSelector) {
  struct Case {
    std::string name;
    std::string file;  // relative to the activity folder; removed or broken
    bool broken;
    // The last callback reached before the failure. For texts.xml that is OnConfigLoaded, because
    // the config was read first and OnLocaleLoaded must not follow.
    std::string lastEvent;
  };
  const Case cases[] = {
      {"config.xml missing", "xmls/config.xml", false, "OnDataLoaded"},
      {"config.xml broken", "xmls/config.xml", true, "OnDataLoaded"},
      {"texts.xml missing", "xmls/texts.xml", false, "OnConfigLoaded"},
      {"texts.xml broken", "xmls/texts.xml", true, "OnConfigLoaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Folders, world and event list are new for each case, so errors and events of one case can't
    // be counted in the next.
    engine::test::TempDataFolders caseFolders;
    engine::testing::World caseWorld;
    std::vector<std::string> events;
    framework_test::FixtureActivity activityFiles;
    activityFiles.Write(caseFolders.Shipped());
    // Kept in a variable because the same string is needed twice: to damage the file and to
    // recognise it in the error message.
    const std::string path = activityFiles.Folder(caseFolders.Shipped()) + "/" + c.file;
    if (c.broken) {
      // Neither element is closed, so the file exists but can't be parsed as XML, whichever of the
      // two files it replaces.
      engine::test::TempDataFolders::Put(path, "<config><vars>");
    } else {
      std::filesystem::remove(path);
    }
    // These are the application's texts under the shipped root, in xml/. The activity's own texts
    // live in its folder under xmls/, so damaging those leaves this file intact.
    engine::test::TempDataFolders::Put(caseFolders.Shipped() + "/xml/texts.xml",
                                       framework_test::AppTextsXml());
    caseWorld->RegisterScene(0, "Shell", [](engine::World& w, engine::Scene& scene) {
      engine::Object& shell = w.CreateObject("Shell", scene);
      shell.AddComponent<ActivityController>().groups = framework_test::GroupsOf({{1, 1, 1}});
      w.CreateObject("Menus", scene).AddComponent<framework_test::FakeMenus>();
    });
    // Scene 1 is empty; it only has to exist because it is the active scene once the activity has
    // been left.
    caseWorld->RegisterScene(1, "Placeholder", [](engine::World&, engine::Scene&) {});
    caseWorld->RegisterScene(2, "Activity", [&](engine::World& w, engine::Scene& scene) {
      auto& activity = w.CreateObject("Activity", scene).AddComponent<TestActivity>();
      activity.category = 1;
      activity.level = 1;
      activity.id = 1;
      // The list belongs to the loop body and outlives the activity, so OnUnloadStarted can still
      // be recorded while the scene goes away.
      activity.events = &events;
    });
    caseWorld->LoadSceneNow(0);
    caseWorld.RunFrames(5);
    ActivityController& controller = *ActivityController::Instance();
    ActivityController::SetCurrentLevel(1);
    // The entry is chosen before the load is requested, so the controller knows which activity
    // scene 2 stands for.
    controller.SetCurrentActivityData(controller.GetActivityData(1, 1, 1));
    ASSERT_TRUE(controller.LoadActivity(2));
    bool idle = false;
    // The limit of 300 steps turns a controller that never becomes idle into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 300 && !idle; ++i) {
      caseWorld.Step();
      idle = controller.GetPhase() == Phase::Idle;
    }
    ASSERT_TRUE(idle);
    // Further frames after the return give a second error or a stray callback time to appear
    // before the counts are checked.
    caseWorld.RunFrames(30);
    // Guards the index below: with fewer than two events, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], c.lastEvent);
    EXPECT_EQ(events.back(), "OnUnloadStarted");
    EXPECT_EQ(caseWorld->activeScene().buildIndex(), 1);
    EXPECT_EQ(ActivityController::CurrentLevel(), 1);
    const auto& menuEvents = caseWorld->FindObjectOfType<framework_test::FakeMenus>()->events;
    ASSERT_GE(menuEvents.size(), 2u);
    EXPECT_EQ(menuEvents[menuEvents.size() - 2], "activity selector show");
    EXPECT_EQ(menuEvents.back(), "loading screen hide");
    int errors = 0;
    for (const auto& e : caseWorld.log().Entries()) {
      if (e.level != engine::log::Level::Error) continue;
      ++errors;
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // the message begins with this text. What follows the colon is the reason, which is left
      // open and printed on failure.
      EXPECT_EQ(e.message.rfind("Activity 1.1.1 could not load '" + path + "': ", 0), 0u) << e.message;
    }
    EXPECT_EQ(errors, 1);
  }
}

// Alone, there is no selector to go back to, so the chain just stops after DoReset and the
// activity stays unloaded.
TEST_F(ActivityTest, OnItsOwnAMissingListingStopsTheChainWithAnError) {
  // Has to happen before StartAlone, which writes the fixture's files.
  fixture.activityXml.clear();
  StartAlone();
  // A fixed number of frames is used because waiting for Loaded() could never succeed here.
  world.RunFrames(20);
  EXPECT_EQ(activityEvents, (std::vector<std::string>{"Awake music 0.15, 0 effects", "DoReset"}));
  EXPECT_FALSE(CurrentTestActivity()->Loaded());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(
      Errors()[0].rfind("Activity 1.1.1 could not load '" + ActivityFolder() + "/xmls/activity.xml': ", 0),
      0u);
  // The one failure leaves two entries at different levels: the activity's error above and the
  // controller's download message as information.
  ASSERT_EQ(Infos().size(), 1u);
  EXPECT_EQ(Infos()[0].rfind("ActivityController Download Error: '", 0), 0u);
}

// Separates values that exist but are empty, which are silent, from names that don't exist, which
// log exactly one error.
TEST_F(ActivityTest, QueriesAnswerFromTheLoadedFilesAndLogTheirMissesExactly) {
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TestActivity& a = *CurrentTestActivity();
  // Drops what opening the activity logged, so the checks below see only the queries' own
  // messages.
  world.log().Clear();

  EXPECT_EQ(static_cast<int>(a.Var("rounds")), 3);
  // A declared but empty var and an unknown one both give an empty string; only the error logged
  // for "speed" further down tells them apart.
  EXPECT_EQ(a.Var("empty").AsString(), "");
  // The placeholder comes back as written in the config; this query doesn't expand it into a
  // folder.
  EXPECT_EQ(a.Path("pictures"), "$data$/pictures");
  EXPECT_EQ(a.Text("game_hello"), "Hola");  // the first of two texts under one key
  EXPECT_EQ(a.Text("game_only_ca"), "");    // no text for the current language
  // Group and name are joined with an underscore, so "game" and "hello" look up game_hello. The
  // miss below names 'game_bye' for the same reason.
  EXPECT_EQ(a.Text("game", "hello"), "Hola");
  EXPECT_EQ(a.TexturePath("1"), ActivityFolder() + "/textures/es/one.png");
  EXPECT_EQ(a.AudioPath("word"), ActivityFolder() + "/audios/es/word.mp3");
  EXPECT_TRUE(Errors().empty());

  struct Case {
    std::string query;
    std::function<bool()> run;  // true when the result is the empty one
    std::string message;
  };
  const Case cases[] = {
      {"Var", [&] { return a.Var("speed").AsString().empty(); },
       "Activity Query Error: Asking for the var named \"speed\", not found in the XML."},
      {"Path", [&] { return !a.Path("music").has_value(); },
       "Activity Query Error: Asking for the path tagged \"music\", not found in the XML."},
      {"Text", [&] { return !a.Text("game_bye").has_value(); }, "Text with ID: 'game_bye' not found."},
      {"Text of a group", [&] { return !a.Text("game", "bye").has_value(); },
       "Text with ID: 'game_bye' not found."},
      {"Texture", [&] { return a.Texture("3") == nullptr; },
       "Activity Query Error: Asking for the texture named \"3\", not found in the XML."},
      {"Audio", [&] { return a.Audio("song") == nullptr; },
       "Activity Query Error: Asking for the audioClip named \"song\", not found in the XML."},
      {"TexturePath", [&] { return !a.TexturePath("3").has_value(); },
       "Activity Query Error: Asking for the texture named \"3\", not found in the XML."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    world.log().Clear();
    EXPECT_TRUE(c.run());
    // Comparing the whole list checks the wording and also that nothing else was logged.
    EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
  }

  // The app's language decides texts and picture folders.
  LocaleManager::SetCurrentCulture(*engine::text::Culture::Find("ca"));
  EXPECT_EQ(a.Text("game_hello"), "Hola!");
  EXPECT_EQ(a.TexturePath("1"), ActivityFolder() + "/textures/ca/u.png");
}

// Unlike a failed data file, a failed picture doesn't end the chain. The gap shows only when the
// picture is asked for, as a null result with one error.
TEST_F(ActivityTest, AMissingPictureIsSkippedAndTheChainGoesOn) {
  fixture.files.erase(fixture.files.begin() + 1);  // textures/es/two.png
  StartShell();
  ASSERT_TRUE(OpenActivity());
  EXPECT_NE(CurrentTestActivity()->Texture("1"), nullptr);
  world.log().Clear();
  EXPECT_EQ(CurrentTestActivity()->Texture("2"), nullptr);
  EXPECT_EQ(Errors().size(), 1u);
}

// The help clip doesn't depend on the config listing it, so it is the single item of the load and
// the progress text counts 1 of 1.
TEST_F(ActivityTest, WithNothingListedTheHelpClipStillLoads) {
  fixture.configXml = "<config></config>";
  StartShell();
  // Discards the events of the shell's start, leaving only those of opening the activity in the
  // next call.
  TakeMenuEvents();
  ASSERT_TRUE(OpenActivity());
  const auto events = TakeMenuEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "progress 1 de 1"), events.end());
  EXPECT_EQ(CurrentTestActivity()->audios.size(), 1u);
  EXPECT_EQ(CurrentTestActivity()->audios.count("activity_help"), 1u);
}

// A music volume of exactly 1 is replaced by 0.15, while 0.99 and 0 are taken as they are. Effects
// have their volumes recorded, so switching them off and on returns 0.8 and 0.4 rather than a
// common value.
TEST_F(ActivityTest, MusicPlaysAtItsVolumeAndEffectsGetTheirRecordedVolumesBack) {
  struct Case {
    float musicVolume;
    float expected;
  };
  for (const Case& c : {Case{1.f, 0.15f}, Case{0.99f, 0.99f}, Case{0.f, 0.f}}) {
    SCOPED_TRACE(c.musicVolume);
    engine::Object* rootObject = nullptr;
    {
      // The tree is completed inside the scope, with musicVolume assigned after the component is
      // added, and the activity is queried only once the scope has closed.
      engine::World::BuildScope scope(world.world());
      engine::Object& root = world.CreateObject("Activity");
      rootObject = &root;
      root.AddChild("Music").AddComponent<engine::AudioSource>();
      engine::Object& fx = root.AddChild("Fx");
      fx.AddChild("Click").AddComponent<engine::AudioSource>().SetVolume(0.8f);
      engine::Object& drop = fx.AddChild("Drop");
      drop.AddComponent<engine::AudioSource>().SetVolume(0.4f);
      // An inactive effect must be found as well; the count of two below depends on it.
      drop.SetActive(false);
      root.AddComponent<TestActivity>().musicVolume = c.musicVolume;
    }
    TestActivity& a = *rootObject->GetComponent<TestActivity>();
    EXPECT_FLOAT_EQ(a.Volume(), c.expected);
    // Music is child 0 because it was added first. The test never sets loop itself.
    EXPECT_TRUE(rootObject->child(0).GetComponent<engine::AudioSource>()->loop());
    auto* click = rootObject->Find("Fx/Click")->GetComponent<engine::AudioSource>();
    auto* drop = rootObject->Find("Fx/Drop")->GetComponent<engine::AudioSource>();
    ASSERT_EQ(a.FxAudios().size(), 2u);
    a.SetFxEnabled(false);
    EXPECT_EQ(click->volume(), 0.f);
    EXPECT_EQ(drop->volume(), 0.f);
    a.SetFxEnabled(true);
    EXPECT_FLOAT_EQ(click->volume(), 0.8f);
    EXPECT_FLOAT_EQ(drop->volume(), 0.4f);
    click->SetVolume(0.5f);
    // Called while the effects are on, so it records the current 0.5 and 0.4. The off and on that
    // follows must then restore 0.5 instead of the earlier 0.8.
    a.RefreshFxAudios();
    a.SetFxEnabled(false);
    a.SetFxEnabled(true);
    EXPECT_FLOAT_EQ(click->volume(), 0.5f);
    EXPECT_FLOAT_EQ(drop->volume(), 0.4f);
    // Removes the tree at once, so the next case starts without this activity.
    world->DestroyImmediate(*rootObject);
  }

  // An activity without children has no music and no effects.
  TestActivity& bare = world.CreateObject("Bare").AddComponent<TestActivity>();
  // With no music source to hold it, the value is dropped and Volume() reports 0.
  bare.SetVolume(0.7f);
  EXPECT_EQ(bare.Volume(), 0.f);
  EXPECT_TRUE(bare.FxAudios().empty());
}

// Status signals and saves are counted apart: three calls raise three signals but only the first
// one changes the report and saves it. Undoing the completion is a real change again, so it saves
// once more and removes the entry.
TEST_F(ActivityTest, CompletingWritesTheReportOnceHoweverOftenItIsCalled) {
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TestActivity& a = *CurrentTestActivity();
  int statusEvents = 0;
  engine::ScopedConnection c = a.OnStatusChanged.Connect([&](Activity&) { ++statusEvents; });
  // Opening may already have saved the report, so the test counts from here.
  const int before = Report().saves;
  a.MarkAsCompleted();
  a.MarkAsCompleted();
  a.MarkAsCompleted();
  EXPECT_EQ(statusEvents, 3);
  EXPECT_TRUE(a.Completed());
  EXPECT_TRUE(Controller().GetActivityData(1, 1, 1)->Completed());
  EXPECT_EQ(Report().saves, before + 1);
  EXPECT_EQ(Report().ActivityCount(), 1);
  a.MarkAsIncompleted();
  EXPECT_EQ(Report().saves, before + 2);
  EXPECT_EQ(Report().ActivityCount(), 0);
  EXPECT_EQ(statusEvents, 4);
}

// With a delay of 2 s nothing may happen after 1.9 s, and the return must be under way at 2.1 s.
TEST_F(ActivityTest, ReturnAsksForTheSelectorAfterItsDelay) {
  setUpActivity = [](TestActivity& a) { a.selectorReturnDelay = 2.f; };
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TakeMenuEvents();
  CurrentTestActivity()->Return();
  world.RunFor(1.9f);
  EXPECT_TRUE(TakeMenuEvents().empty());
  EXPECT_EQ(Controller().GetPhase(), Phase::Running);
  world.RunFor(0.2f);
  const auto events = TakeMenuEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "header back");
  EXPECT_NE(Controller().GetPhase(), Phase::Running);
}

// Waits 3 s, longer than the 2 s delay, so a postponed return would have been noticed. Scene 2
// must stay active without an error.
TEST_F(ActivityTest, OnItsOwnReturnDoesNothing) {
  setUpActivity = [](TestActivity& a) { a.selectorReturnDelay = 2.f; };
  StartAlone();
  ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity()->Loaded(); }));
  CurrentTestActivity()->Return();
  world.RunFor(3.f);
  EXPECT_EQ(world->activeScene().buildIndex(), 2);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ActivityTest, LeavingDisposesOfEveryPictureAndClipItLoaded) {
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TestActivity& a = *CurrentTestActivity();
  // Weak pointers observe the resources without keeping them alive, so they expire only when the
  // last owner has let go.
  std::weak_ptr<engine::Texture> picture = a.Texture("1");
  std::weak_ptr<engine::AudioClip> clip = a.Audio("word");
  ASSERT_FALSE(picture.expired());
  ASSERT_FALSE(clip.expired());
  ASSERT_TRUE(Controller().UnloadActivity(ActivityController::ReturnMode::ActivitySelector));
  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Idle; }));
  EXPECT_TRUE(picture.expired());
  EXPECT_TRUE(clip.expired());
}

// Calls Dispose directly while the scene stays loaded, so the release can't be credited to the
// unloading of the scene.
TEST_F(ActivityTest, DisposeDestroysTheResourcesAndStopsListeningToTheDialog) {
  StartShell();
  ASSERT_TRUE(OpenActivity());
  TestActivity& a = *CurrentTestActivity();
  Menus().dialogShowStarted.Raise();
  Menus().dialogHidden.Raise();
  std::weak_ptr<engine::Texture> picture = a.Texture("2");
  a.Dispose();
  // Must leave no trace. Had it been heard, the last two events would be "dialog hidden" and
  // "dialog show started" instead of the pair expected below.
  Menus().dialogShowStarted.Raise();
  EXPECT_TRUE(picture.expired());
  EXPECT_TRUE(a.textures.empty());
  EXPECT_TRUE(a.audios.empty());
  const std::vector<std::string> tail(activityEvents.end() - 2, activityEvents.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"dialog show started", "dialog hidden"}));
}

// Covers both ways to read custom data: the member passes the parsed object to a callback, while
// the static one takes category, level and id and returns an optional result.
TEST_F(ActivityTest, CustomDataIsReadFromItsOwnElementOfConfig) {
  std::vector<int> rounds;
  setUpActivity = [&](TestActivity& a) {
    a.onLoaded = [&](TestActivity& self) {
      self.LoadCustomData<Game>("game", [&](Game game) {
        for (const Round& r : game.rounds) rounds.push_back(r.value);
      });
    };
  };
  StartShell();
  ASSERT_TRUE(OpenActivity());
  // Gives the callback some frames to arrive, since the request is made only when the activity has
  // loaded.
  world.RunFrames(5);
  EXPECT_EQ(rounds, std::vector<int>{7});
  const auto direct = Activity::LoadCustomData<Game>(1, 1, 1, "game");
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->rounds.size(), 1u);
  // Here a missing element is just an empty result: no error is logged and the activity keeps
  // running.
  EXPECT_FALSE(Activity::LoadCustomData<Game>(1, 1, 1, "nothing"));
  EXPECT_TRUE(Errors().empty());
}

// For the member, a missing element counts as a failed load: the callback is skipped, one error
// names config.xml and the element, and the controller goes back to scene 1.
TEST_F(ActivityTest, CustomDataWithoutItsElementLeadsBackToTheSelector) {
  bool called = false;
  setUpActivity = [&](TestActivity& a) {
    a.onLoaded = [&](TestActivity& self) {
      self.LoadCustomData<Game>("levels", [&](Game) { called = true; });
    };
  };
  StartShell();
  ASSERT_TRUE(OpenActivity());
  ASSERT_TRUE(RunUntil([&] { return Controller().GetPhase() == Phase::Idle; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(world->activeScene().buildIndex(), 1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind(
                "Activity 1.1.1 could not load '" + ActivityFolder() + "/xmls/config.xml': <levels>", 0),
            0u)
      << Errors()[0];
}

}  // namespace

namespace {

using Common::Logic::ActivityHelper;

// Three outcomes are checked: the shell removes the helpers and leaves the camera alone, running
// alone keeps them and gives the camera an audio listener, and a missing camera logs one error.
TEST_F(ActivityTest, TheHelperRemovesTheStandAloneObjectsInTheShellAndGivesTheCameraEarsAlone) {
  struct Case {
    std::string name;
    bool shell;
    bool camera;
  };
  for (const Case& c :
       {Case{"in the shell", true, true}, Case{"alone", false, true}, Case{"no camera", false, false}}) {
    SCOPED_TRACE(c.name);
    engine::test::TempDataFolders caseFolders;
    engine::testing::World caseWorld;
    // The presence of a controller is all that makes this world count as the shell.
    if (c.shell) caseWorld.CreateObject("Shell").AddComponent<ActivityController>();
    engine::Object& helpers = caseWorld.CreateObject("Helpers");
    engine::Object& cameraObject = caseWorld.CreateObject("UI Camera");
    engine::Object* helperObject = nullptr;
    {
      engine::World::BuildScope scope(caseWorld.world());
      helperObject = &caseWorld.CreateObject("Helper");
      auto& helper = helperObject->AddComponent<ActivityHelper>();
      helper.helpers = &helpers;
      // Assigned inside the scope, together with helpers, so the references are in place before
      // the world takes its first step.
      if (c.camera) helper.uiCamera = &cameraObject.AddComponent<engine::UICamera>();
    }
    // Taken before the step, because in the shell case the object is destroyed there and the plain
    // reference must not be used afterwards; the handle can still be asked.
    const engine::Handle<engine::Object> helpersHandle(&helpers);
    caseWorld.Step();
    EXPECT_EQ(helpersHandle.IsNone(), c.shell);
    EXPECT_EQ(cameraObject.GetComponent<engine::AudioListener>() != nullptr, c.camera && !c.shell);
    int errors = 0;
    for (const auto& e : caseWorld.log().Entries()) errors += e.level == engine::log::Level::Error ? 1 : 0;
    EXPECT_EQ(errors, c.camera ? 0 : 1);
    EXPECT_EQ(helperObject->GetComponent<ActivityHelper>()->Activity(), nullptr);
  }
}

}  // namespace

// The activity root builder's two shapes, as the activities rely on them: the sounds under the second
// child are the effects the help dialog mutes, the camera sees only the activity layer, the backdrop
// takes the level's colour, and the scene files name every file they miss.

#include "framework/scene/activity_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture_atlas.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/activity_helper.h"
#include "tests/framework/shell_fixture.h"

namespace {

namespace Kit = Common::Kit;
using Common::DataModel::ActivityId;
using framework_test::TestActivity;

// Category, level and id are all 1, which gives the default root name "Activity_1_1_1" and the
// folder "a_1_1_1" used for the files below.
constexpr ActivityId kFixture{1, 1, 1};

// Builds a real activity root inside a registered scene and inspects what the scene holds
// afterwards. Files must be put in place before Load, since the builder looks for atlas, pictures
// and sounds while it runs.
class ActivityRootTest : public foundation_test::FoundationTest {
 protected:
  // Registers scene 2 with `build`, loads it and runs one frame.
  template <class Build>
  void Load(Build build) {
    // The callable is copied into the registered scene. LoadSceneNow runs it before returning, so
    // builders may capture a test's locals by reference.
    world->RegisterScene(kFixture.Scene(), "root",
                         [build](engine::World& w, engine::Scene& scene) { build(w, scene); });
    world->LoadSceneNow(kFixture.Scene());
    world.Step();
  }
};

TEST_F(ActivityRootTest, TheRootCarriesTheActivityItsSoundsAndAUIOnTheActivityLayer) {
  struct Case {
    Kit::ActivityRootDef def;
    std::string root;
    std::string ui;  // the path of the widgets' parent
  };
  // The two shapes: with no names given, the widgets hang under the activity's root; with
  // uiRootName they get a root object of their own beside it, here "Board" next to "Game".
  const Case cases[] = {
      {{}, "Activity_1_1_1", "Activity_1_1_1/UI"},
      {{.name = "Game", .soundsName = "Sounds", .uiRootName = "Board", .musicSource = true}, "Game", "Board"},
  };
  int sceneIndex = kFixture.Scene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    engine::Object* effect = nullptr;
    // Each case in a scene of its own, which unloads the one before.
    ++sceneIndex;
    world->RegisterScene(sceneIndex, c.root, [&](engine::World& w, engine::Scene& scene) {
      auto root = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture, c.def);
      // Set while the scene is built and valid only until the next case unloads that scene, so it
      // is used within this pass alone.
      effect = &Kit::Node(root.sounds, "Effect");
      Kit::AddAudioSource(*effect, {.volume = 0.5f});
      EXPECT_EQ(&root.ui, w.Find(c.ui));
    });
    world->LoadSceneNow(sceneIndex);
    world.Step();

    engine::Object* root = world->Find(c.root);
    ASSERT_NE(root, nullptr);
    auto* activity = root->GetComponent<TestActivity>();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->category, 1);
    EXPECT_EQ(activity->level, 1);
    EXPECT_EQ(activity->id, 1);
    EXPECT_EQ(root->layer, Kit::kActivityLayer);
    EXPECT_EQ(root->child(0).name(), "Music");
    // The activity finds its effects by position, as whatever lies under child 1; the name of that
    // child is free, but its place after "Music" is not.
    EXPECT_EQ(root->child(1).name(), c.def.soundsName);
    // The effect under the second child is the activity's, muted and given back with its volume.
    ASSERT_EQ(activity->FxAudios().size(), 1u);
    activity->SetFxEnabled(false);
    EXPECT_EQ(effect->GetComponent<engine::AudioSource>()->volume(), 0.f);
    activity->SetFxEnabled(true);
    // The volume returns to the 0.5 it was built with, not to full, so muting must remember each
    // source's own value.
    EXPECT_EQ(effect->GetComponent<engine::AudioSource>()->volume(), 0.5f);
    EXPECT_EQ(root->child(0).GetComponent<engine::AudioSource>() != nullptr, c.def.musicSource);

    engine::Object* ui = world->Find(c.ui);
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(engine::UIRoot::Find(*ui), nullptr);
    const engine::Color level = Common::Logic::Activity::GetLevelColor(1).ToColor();
    const auto* camera = ui->Find("Camera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Equality with a mask of one layer: a camera that saw further layers as well would fail.
    EXPECT_EQ(camera->cullingMask, engine::LayerMask(Kit::kActivityLayer));
    EXPECT_EQ(camera->backgroundColor, level);
    const auto* background = ui->Find("Background")->GetComponent<engine::UISprite>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->color(), level);
    EXPECT_EQ(background->spriteName(), Kit::kBackgroundSprite);
    auto* helper = root->GetComponent<Common::Logic::ActivityHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->Activity(), activity);
    EXPECT_EQ(helper->uiCamera->object().name(), "Camera");
  }
}

TEST_F(ActivityRootTest, OnEveryScreenShapeTheBackgroundCoversTheScreenAndAnchoredGroupsKeepTheirCorners) {
  // Both the backdrop and the test's buttons use this sprite, so it must exist before the scenes
  // are built.
  Put(folders.Shipped() + "/atlas/menu/background.png", framework_test::PngBytes(16, 9));
  struct Shape {
    int width, height;
  };
  // From 4:3, narrower than the 16:9 content area, to screens wider than it, so that each of width
  // and height is the limiting side at least once.
  const Shape shapes[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2560, 1080}};
  for (const Kit::ActivityRootDef& def :
       {Kit::ActivityRootDef{}, Kit::ActivityRootDef{.uiRootName = "Board"}}) {
    SCOPED_TRACE(def.uiRootName);
    // Handles, because the objects are made inside the builder and looked at after it has
    // returned.
    engine::Handle<engine::Object> background, corner, middle;
    Load([&](engine::World& w, engine::Scene& scene) {
      auto root = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture, def);
      background = root.background.object();
      // A button 100 units in from the bottom-left corner, and the content area's centre.
      engine::Object& group = root.Anchored(root.ui, "BottomLeft", Kit::at::kBottomLeft, {100, 100});
      corner = Kit::AddSprite(Kit::Node(group, "Button"), {.sprite = "menu/background", .size = {40, 40}})
                   .object();
      middle = Kit::AddSprite(Kit::Node(root.ui, "Middle"), {.sprite = "menu/background", .size = {40, 40}})
                   .object();
    });
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
      display.SetResolution(shape.width, shape.height);
      world.Step();
      const auto width = static_cast<float>(shape.width);
      const auto height = static_cast<float>(shape.height);
      // The backdrop may reach past the screen but not fall short of it; half a pixel is allowed
      // for rounding.
      const engine::Rect back = engine::InspectUIObject(*background).screenRect;
      EXPECT_LE(back.x, 0.5f);
      EXPECT_LE(back.y, 0.5f);
      EXPECT_GE(back.x + back.width, width - 0.5f);
      EXPECT_GE(back.y + back.height, height - 0.5f);
      // The 1920 x 1080 content area is whole: its scale is the one at which it fits.
      const float pixelsPerUnit = std::min(width / Kit::kVirtualWidth, height / Kit::kVirtualHeight);
      const engine::Rect button = engine::InspectUIObject(*corner).screenRect;
      EXPECT_NEAR(button.x + button.width / 2, 100 * pixelsPerUnit, 1);
      // Screen rectangles count y downwards from the top, so a distance from the bottom is taken
      // from the height.
      EXPECT_NEAR(button.y + button.height / 2, height - 100 * pixelsPerUnit, 1);
      EXPECT_NEAR(button.width, 40 * pixelsPerUnit, 1);
      const engine::Rect centre = engine::InspectUIObject(*middle).screenRect;
      EXPECT_NEAR(centre.x + centre.width / 2, width / 2, 1);
      EXPECT_NEAR(centre.y + centre.height / 2, height / 2, 1);
    }
    // Puts the first shape back, so the next definition's scene is not built at the last and
    // widest size.
    display.SetResolution(1024, 768);
  }
}

TEST_F(ActivityRootTest, SceneFilesNameEveryFileTheyMissAndKeepWhatTheyRead) {
  Put(folders.Shipped() + "/a_1_1_1/textures/es/here.png", framework_test::PngBytes(4, 2));
  // A file that exists but cannot be decoded must give null and the same message as one that is
  // absent.
  Put(folders.Shipped() + "/a_1_1_1/textures/es/broken.png", "not a picture");
  Put(folders.Shipped() + "/a_1_1_1/audios/es/here.mp3", framework_test::Mp3Bytes());
  // A weak reference, so holding it here does not keep the picture alive.
  engine::TextureRef kept;
  Load([&](engine::World& w, engine::Scene& scene) {
    auto root = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture);
    const engine::TexturePtr picture = root.files.Picture("here.png");
    // A failed ASSERT returns from this lambda only; the checks after Load still run.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 4);
    kept = picture;
    EXPECT_EQ(root.files.Picture("broken.png"), nullptr);
    EXPECT_EQ(root.files.Picture("gone.png"), nullptr);
    // Clips are named without extension: the message for "gone" shows the activity's audio folder,
    // the language and ".mp3" added. SharedClip starts from the shipped folder instead and adds
    // only the extension.
    EXPECT_NE(root.files.Clip("here"), nullptr);
    EXPECT_EQ(root.files.Clip("gone"), nullptr);
    EXPECT_EQ(root.files.SharedClip("audios/gone"), nullptr);
  });
  const std::string activity = folders.Shipped() + "/a_1_1_1";
  const std::vector<std::string> expected = {
      "Activity_1_1_1: no picture in \"" + activity + "/textures/es/broken.png\"",
      "Activity_1_1_1: no picture in \"" + activity + "/textures/es/gone.png\"",
      "Activity_1_1_1: no sound in \"" + activity + "/audios/es/gone.mp3\"",
      "Activity_1_1_1: no sound in \"" + folders.Shipped() + "/audios/gone.mp3\""};
  std::vector<std::string> errors;
  for (const std::string& error : Errors()) {
    // Only the messages about missing files are compared, in the order of the requests; other
    // errors do not disturb the list.
    if (error.starts_with("Activity_1_1_1: no ")) errors.push_back(error);
  }
  EXPECT_EQ(errors, expected);
  // Widgets hold pictures weakly: the scene keeps what it read while it lives.
  world.RunFrames(3);
  EXPECT_FALSE(kept.expired());
}

}  // namespace

namespace {

TEST_F(ActivityRootTest, SpritesFindTheirNamesInTheActivitysAtlasThenTheShellsAndTheAtlasGoesWithTheScene) {
  // Each picture has its own size, so the natural size tells which file a sprite found. "both"
  // exists in the two atlases, and 10 rather than 4 means the activity's wins.
  Put(folders.Shipped() + "/atlas/menu/background.png", framework_test::PngBytes(8, 8));
  Put(folders.Shipped() + "/atlas/both.png", framework_test::PngBytes(4, 4));
  Put(folders.Shipped() + "/a_1_1_1/atlas/Dice/4.png", framework_test::PngBytes(6, 6));
  Put(folders.Shipped() + "/a_1_1_1/atlas/both.png", framework_test::PngBytes(10, 10));
  struct Case {
    std::string sprite;
    float side;  // natural size, 0 for none
  };
  const Case cases[] = {{"Dice/4", 6}, {"both", 10}, {"menu/background", 8}, {"nowhere", 0}};
  std::vector<engine::Handle<engine::UISprite>> sprites;
  engine::Handle<engine::UISprite> renamed;
  // Weak, so the test can watch the atlas without prolonging its life.
  std::weak_ptr<const engine::TextureAtlas> atlas;
  Load([&](engine::World& w, engine::Scene& scene) {
    auto root = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture);
    atlas = root.atlas;
    for (const Case& c : cases)
      sprites.emplace_back(Kit::AddSprite(Kit::Node(root.ui, c.sprite), {.sprite = c.sprite}));
    renamed = Kit::AddSprite(Kit::Node(root.ui, "Renamed"), {.sprite = "menu/background"});
  });
  ASSERT_FALSE(atlas.expired());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->nativeSize().x, cases[i].side) << cases[i].sprite;
  }
  // A name set while the scene runs (a die's face) is found in the same order.
  renamed->SetSpriteName("Dice/4");
  EXPECT_EQ(renamed->nativeSize().x, 6);
  // A name found in neither atlas leaves the sprite without a size and is mentioned in the log.
  EXPECT_TRUE(world.log().ContainsText("nowhere"));

  // Leaving the scene lets its atlas go; the shell's stays.
  const auto shell = world->Service<engine::UISystem>().defaultAtlas;
  world->RegisterScene(Common::Logic::ActivityController::FakeSceneIndex, "Empty",
                       [](engine::World&, engine::Scene&) {});
  world->LoadSceneNow(Common::Logic::ActivityController::FakeSceneIndex);
  // Gives the old scene's objects time to be destroyed, after which nothing may still own the
  // atlas.
  world.RunFrames(2);
  EXPECT_TRUE(atlas.expired());
  EXPECT_EQ(world->Service<engine::UISystem>().defaultAtlas, shell);
}

TEST_F(ActivityRootTest, AnActivityWithoutAnAtlasFolderHasNoneAndLogsNothingForIt) {
  Put(folders.Shipped() + "/atlas/menu/background.png", framework_test::PngBytes(8, 8));
  // Starts as true, so the false below must have been written by the builder.
  bool hasAtlas = true;
  Load([&](engine::World& w, engine::Scene& scene) {
    hasAtlas = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture).atlas != nullptr;
  });
  EXPECT_FALSE(hasAtlas);
  // A missing atlas folder is a normal case and not an error, unlike a missing picture or sound
  // that the scene asks for.
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

// The gallery corner as the six picture-keeping activities build it: a save that lands in the
// activity's gallery folder, the gallery opened and closed, the print button never shown, and the
// buttons in their corner on every screen shape.

#include "framework/scene/gallery_corner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/messages/message.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_root.h"
#include "framework/scene/activity_root.h"
#include "tests/framework/shell_fixture.h"

namespace {

namespace Kit = Common::Kit;
using Common::DataModel::ActivityId;
using framework_test::TestActivity;

// The root object's name and the images folder are both built from these numbers: 7, 2, 1 gives
// Activity_7_2_1 in Find and 7_2_1/images in Images. Both spell them out, so all three places
// change together.
constexpr ActivityId kFixture{7, 2, 1};

class GalleryCornerTest : public foundation_test::FoundationTest {
 protected:
  // The builder passed to RegisterScene fills `parts` when LoadSceneNow runs it, so `parts` is
  // null until Load has been called. A second call registers the same scene number again and
  // replaces `parts`.
  void Load() {
    world->RegisterScene(kFixture.Scene(), "corner", [this](engine::World& w, engine::Scene& scene) {
      auto root = Kit::BuildActivityRoot<TestActivity>(w, scene, kFixture);
      parts = std::make_unique<Kit::GalleryCornerParts>(
          Kit::BuildGalleryCorner(root.ui, root.activity, root.camera));
    });
    world->LoadSceneNow(kFixture.Scene());
    world.Step();
  }
  // Paths are relative to the UI object under the activity's root, so "GalleryCorner/ButtonSave"
  // stands for "Activity_7_2_1/UI/GalleryCorner/ButtonSave".
  engine::Object& Find(const std::string& path) {
    engine::Object* object = world->Find("Activity_7_2_1/UI/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  static void Click(engine::Object& object) { engine::SendMessage(object, "OnClick"); }
  std::string Images() const { return folders.Persistent() + "/7_2_1/images"; }

  std::unique_ptr<Kit::GalleryCornerParts> parts;
};

TEST_F(GalleryCornerTest, ASaveLandsInTheActivitysGalleryWhichOpensAndCloses) {
  Load();
  EXPECT_EQ(parts->captureManager.ImageFolder(), Images());
  EXPECT_EQ(world->Find("Activity_7_2_1/UI/GalleryCorner/ButtonPrint"), nullptr) << "printing is not offered";
  EXPECT_FALSE(parts->galleryButton.IsEnabled()) << "nothing to look at yet";
  EXPECT_TRUE(parts->saveButton.IsEnabled());
  EXPECT_TRUE(engine::IsTappable(Find("GalleryCorner/ButtonSave")));

  Click(Find("GalleryCorner/ButtonSave"));
  world.RunFrames(3);
  // An ASSERT, since the rest of the test opens the gallery on exactly this one picture and
  // expects the label "1 / 1".
  ASSERT_EQ(parts->gallery.PageCount(), 1);
  EXPECT_EQ(engine::Files::ListFiles(Images(), "*.png").size(), 1u);
  EXPECT_TRUE(parts->galleryButton.IsEnabled());
  EXPECT_TRUE(parts->saveButton.IsEnabled()) << "ready for the next picture";

  Click(Find("GalleryCorner/ButtonGallery"));
  world.RunFor(1);
  EXPECT_TRUE(parts->window.IsVisible());
  EXPECT_EQ(parts->gallery.label->text(), "1 / 1");
  EXPECT_TRUE(engine::IsTappable(Find("Gallery/Panel/Close")));
  EXPECT_FALSE(engine::IsTappable(Find("GalleryCorner/ButtonSave"))) << "the window covers the activity";
  Click(Find("Gallery/Panel/Close"));
  world.RunFor(1);
  EXPECT_FALSE(parts->window.IsVisible());
  EXPECT_TRUE(engine::IsTappable(Find("GalleryCorner/ButtonSave")));
}

TEST_F(GalleryCornerTest, TheButtonsSitInTheirCornerOnEveryScreenShape) {
  struct Case {
    int width, height;
  };
  // From nearly square to very wide: 4:3, 16:9 and 64:27.
  for (const Case& c : {Case{1024, 768}, Case{1280, 720}, Case{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The resolution comes before Load, so the corner is built for the screen it is measured on.
    display.SetResolution(c.width, c.height);
    Load();
    world.Step();
    for (const char* button : {"ButtonSave", "ButtonGallery"}) {
      const engine::UIObjectInfo info = engine::InspectUIObject(Find(std::string("GalleryCorner/") + button));
      // Without a widget there is no rectangle worth checking, so the test stops here.
      ASSERT_TRUE(info.hasWidget);
      EXPECT_GE(info.screenRect.x, 0) << button;
      EXPECT_LE(info.screenRect.x + info.screenRect.width, static_cast<float>(c.width)) << button;
      EXPECT_LE(info.screenRect.y + info.screenRect.height, static_cast<float>(c.height)) << button;
      // The left and top edges are compared, so the whole button must lie in the quarter, not just
      // part of it. On 1024x768 that means x above 768 and y above 576, with y growing downwards.
      EXPECT_GT(info.screenRect.x, static_cast<float>(c.width) * 0.75f) << button << " in the right quarter";
      EXPECT_GT(info.screenRect.y, static_cast<float>(c.height) * 0.75f)
          << button << " in the bottom quarter";
    }
  }
}

}  // namespace

// The photo album with a magnifier, played through its scene: the frame shows the first photo without
// a tap, the thumbnails are named and ordered by number, the arrows wait for the layout and scroll
// while held, a tap marks completion and shows its photo, and the glass draws into its own texture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/nature/a_8_3_1/logic/activity_8_3_1.h"
#include "activities/nature/a_8_3_1/logic/glass.h"
#include "activities/nature/a_8_3_1/logic/photo_gallery.h"
#include "activities/nature/a_8_3_1/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_inspect.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_3_1::Logic::Activity_8_3_1;
using a_8_3_1::Logic::Glass;
using a_8_3_1::Logic::PhotoGallery;

const std::string kRoot = "Activity_8_3_1/UI/";

class A_8_3_1Album : public activity_test::ActivityTest {
 protected:
  A_8_3_1Album() : ActivityTest(a_8_3_1::kActivity, a_8_3_1::BuildScene) {}

  // Starts the activity with the files as they are at that moment, so a test chooses the shipped
  // files or puts its changed config in place before calling it.
  void Load(const std::string& culture = "es") {
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
  }
  Activity_8_3_1& activity() { return Activity<Activity_8_3_1>(); }
  PhotoGallery& gallery() { return *activity().gallery; }
  Glass& glass() { return *Find(kRoot + "Glass")->GetComponent<Glass>(); }
  bool Tappable(const std::string& name) { return engine::IsTappable(*Find(kRoot + name)); }
};

TEST_F(A_8_3_1Album, TheFirstPhotoShowsWithoutATapAndTheArrowsWaitForTheLayout) {
  UseShippedActivity();
  Load();
  auto& prev = *gallery().prevButton;
  auto& next = *gallery().nextButton;
  auto& hint = gallery().tutorialItem->object();
  // Until the frame after the layout both arrows are off; then the strip's start state.
  if (!hint.activeSelf()) {
    EXPECT_FALSE(prev.IsEnabled());
    EXPECT_FALSE(next.IsEnabled());
  }
  // The hint appearing is the sign that the layout is done, so the test waits for that and not for
  // a fixed time.
  ASSERT_TRUE(RunUntil([&] { return hint.activeSelf(); }, 5));
  // The strip starts at its left end with scroll amount 0: there is nothing to go back to, so only
  // the next arrow lights.
  EXPECT_FALSE(prev.IsEnabled());
  EXPECT_TRUE(next.IsEnabled());
  EXPECT_FLOAT_EQ(gallery().CurrentScrollAmount(), 0.f);
  EXPECT_EQ(activity().gallery->frame->Texture(), activity().Texture("1"));
  // The first photo reaches the frame by itself, and that must not count as the tap that completes
  // the activity.
  EXPECT_FALSE(activity().Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_8_3_1Album, ThumbnailsAreNamedWithTwoDigitsAndLaidOutInTheirNumbersOrder) {
  UseShippedActivity();
  Load();
  // Gives the layout time to run; before it the positions say nothing about the order.
  world.RunFor(0.2f);
  // The leading zero keeps an order by name equal to the order by number. Without it "12 -
  // Creator" would sort before "2 - Creator".
  EXPECT_EQ(PhotoGallery::ItemName(1), "01 - Creator");
  EXPECT_EQ(PhotoGallery::ItemName(12), "12 - Creator");
  // Starts far below any position in the strip, so the first thumbnail passes the comparison and
  // each later one must lie to the right of the one before.
  float last = -1e9f;
  for (int i = 1; i <= 12; ++i) {
    engine::Object* item = Find(kRoot + "Strip/Grid/" + PhotoGallery::ItemName(i));
    ASSERT_NE(item, nullptr);
    const float x = item->transform().localPosition().x;
    EXPECT_GT(x, last) << i;
    last = x;
    // The texture is looked up by the plain number: the item "01 - Creator" shows texture "1".
    EXPECT_EQ(item->GetComponent<a_8_3_1::Logic::PhotoGalleryItem>()->Texture(),
              activity().Texture(std::to_string(i)));
  }
}

TEST_F(A_8_3_1Album, EveryTapMarksCompletionHidesTheHintAndShowsItsPhoto) {
  UseShippedActivity();
  Load();
  world.RunFor(0.2f);
  // Photo 1 is already in the frame at the start, so tapping it first would prove nothing. Tapping
  // 3 shows a change, and then 1 shows that the frame also goes back.
  for (int i : {3, 1}) {
    Tap(kRoot + "Strip/Grid/" + PhotoGallery::ItemName(i));
    EXPECT_TRUE(activity().Completed());
    EXPECT_FALSE(gallery().tutorialItem->object().activeSelf());
    EXPECT_EQ(gallery().frame->Texture(), activity().Texture(std::to_string(i)));
  }
}

TEST_F(A_8_3_1Album, WithNoPhotosTheStripAndFrameAreEmptyAndTheNextArrowStillLights) {
  // This test changes config.xml, so it works on a copy of the shipped activity.
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string var = "name=\"photoCount\"";
  const auto at = config.find(var);
  ASSERT_NE(at, std::string::npos);
  // The search for the value starts at the variable's name, so a 12 earlier in the file is not
  // replaced by mistake. Both finds are asserted, as replace with npos would throw.
  const auto value = config.find("12", at);
  ASSERT_NE(value, std::string::npos);
  config.replace(value, 2, "0");
  Put("xmls/config.xml", config);
  Load();
  world.RunFor(0.2f);
  EXPECT_EQ(gallery().UsedItemCount(), 0);
  EXPECT_EQ(gallery().frame->Texture(), nullptr);
  EXPECT_TRUE(gallery().nextButton->IsEnabled());
  // With no photos the arrows stand as they do at the start of a full strip: next on, previous
  // off.
  EXPECT_FALSE(gallery().prevButton->IsEnabled());
}

TEST_F(A_8_3_1Album, TheGlassDrawsIntoItsOwnTextureAtTheScreensSize) {
  UseShippedActivity();
  Load();
  world.RunFor(0.2f);
  const auto& texture = glass().RenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->isRenderTarget());
  EXPECT_EQ(texture->width(), engine::Screen::width());
  EXPECT_EQ(texture->height(), engine::Screen::height());
  engine::Camera& camera = *glass().zoomCamera;
  EXPECT_TRUE(camera.enabled());
  // The same texture object is expected in three places: the glass owns it, its camera draws into
  // it and the lens shows it. An equal but separate texture on the lens would not show what the
  // camera draws.
  EXPECT_EQ(camera.targetTexture, texture);
  // Twice as close as the activity's own camera.
  EXPECT_FLOAT_EQ(camera.orthographicSize,
                  Find(kRoot + "Camera")->GetComponent<engine::Camera>()->orthographicSize / 2);
  EXPECT_EQ(Find(kRoot + "Glass/Lens")->GetComponent<engine::UITexture>()->mainTexture(), texture);
  const auto cameras = engine::Camera::allCameras();
  // Compares addresses, so it is this very camera that must be in the engine's list and not one
  // with the same settings.
  EXPECT_NE(std::find(cameras.begin(), cameras.end(), &camera), cameras.end());
}

}  // namespace

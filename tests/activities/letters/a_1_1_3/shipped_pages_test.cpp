// The shipped data of the picture tablet, paged through in both languages: ten pages, each with its
// picture, its word in capitals and its clip, every one shown once before the activity completes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/letters/a_1_1_3/logic/activity_1_1_3.h"
#include "activities/letters/a_1_1_3/logic/tablet.h"
#include "activities/letters/a_1_1_3/scene.h"
#include "engine/text/casing.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_1_3::Logic::Activity_1_1_3;

class ShippedPagesTest : public activity_test::ActivityTest,
                         public ::testing::WithParamInterface<std::string> {
 protected:
  ShippedPagesTest() : ActivityTest(a_1_1_3::kActivity, a_1_1_3::BuildScene) {}
};

TEST_P(ShippedPagesTest, EveryPageShowsItsPictureAndWordAndSpeaks) {
  const std::string& language = GetParam();
  UseShippedActivity();
  StartAlone(language);
  ASSERT_TRUE(RunUntil([this] { return Activity<Activity_1_1_3>().ImageListCount() > 0; }));
  auto& activity = Activity<Activity_1_1_3>();
  ASSERT_EQ(activity.ImageListCount(), 10);
  std::set<std::string> words;
  std::set<std::string> ids;
  for (int page = 0; page < 10; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(activity.Completed(), page == 9);
    const auto& image = activity.ImageList()[static_cast<std::size_t>(page)];
    ids.insert(image.id);
    const std::string word = image.text[language];
    words.insert(word);
    EXPECT_NE(activity.screenImage->mainTexture(), nullptr);
    EXPECT_NE(activity.locutionButton->Clip(), nullptr);
    // Shown in capitals, as the data's "textsize" asks.
    const engine::UILabel& upper =
        *Find("Activity_1_1_3/UI/Tablet/Word/Upper")->GetComponent<engine::UILabel>();
    EXPECT_TRUE(upper.enabled());
    EXPECT_EQ(upper.text(), engine::text::ToUpper(word));
    Tap("Activity_1_1_3/UI/Tablet/Next");
  }
  EXPECT_TRUE(activity.Completed());
  EXPECT_EQ(ids.size(), 10u);
  EXPECT_EQ(words.size(), 10u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPagesTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace

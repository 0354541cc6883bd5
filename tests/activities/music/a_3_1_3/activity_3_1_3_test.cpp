#include "activities/music/a_3_1_3/logic/activity_3_1_3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/music/a_3_1_3/logic/cell.h"
#include "activities/music/a_3_1_3/logic/cell_icon.h"
#include "activities/music/a_3_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_1_3::Logic::Activity_3_1_3;
using a_3_1_3::Logic::Cell;

constexpr std::string_view kRoot = "Activity_3_1_3";

class SoundBoardTest : public activity_test::ActivityTest {
 protected:
  SoundBoardTest() : ActivityTest(a_3_1_3::kActivity, a_3_1_3::BuildScene) {}

  void SetUp() override { engine::random::Seed(11); }

  Activity_3_1_3& activity() { return Activity<Activity_3_1_3>(); }
  Cell& cell(int id) {
    return *ActivityTest::Find(std::string(kRoot) + "/UI/Cells/Cell" + std::to_string(id))
                ->GetComponent<Cell>();
  }
  void TapCell(int id) { Tap(std::string(kRoot) + "/UI/Cells/Cell" + std::to_string(id)); }
  engine::AudioSource& source(int id) { return *cell(id).object().GetComponent<engine::AudioSource>(); }
  // Found through the activity: a hidden hint is not found by path.
  engine::Object& hint() { return activity().tutorialItem->object(); }
  static int ActivePictures(const Cell& c) {
    int count = 0;
    for (const auto& picture : c.pictures) count += picture->activeSelf() ? 1 : 0;
    return count;
  }
  // The config.xml of the shipped folder without the clip of that id.
  std::string ConfigWithout(const std::string& id) {
    std::string xml = ShippedFile("xmls/config.xml");
    const std::string open = "<audio id=\"" + id + "\">";
    const auto from = xml.find(open);
    const auto to = xml.find("</audio>", from);
    if (from == std::string::npos || to == std::string::npos) ADD_FAILURE() << "no clip " << id;
    return xml.erase(from, to + std::string("</audio>").size() - from);
  }
};

class ShippedSoundBoardTest : public SoundBoardTest, public ::testing::WithParamInterface<std::string> {};

// The shipped folder in each language: every cell shows one picture, not its own id's, takes taps,
// and a tap on each shows another picture with that picture's clip sounding.
TEST_P(ShippedSoundBoardTest, EveryCellChangesPictureAndSoundsIt) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_EQ(activity().Cells().size(), 9u);
  EXPECT_TRUE(hint().activeSelf());
  for (int id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    Cell& c = cell(id);
    ASSERT_EQ(c.PictureCount(), 9);
    EXPECT_EQ(ActivePictures(c), 1);
    EXPECT_NE(c.CurrentIndex(), id - 1);
    EXPECT_TRUE(c.IsEnabled());
    const int before = c.CurrentIndex();
    TapCell(id);
    EXPECT_NE(c.CurrentIndex(), before);
    EXPECT_EQ(ActivePictures(c), 1);
    EXPECT_TRUE(c.pictures[static_cast<std::size_t>(c.CurrentIndex())]->activeSelf());
    ASSERT_NE(source(id).clip(), nullptr);
    EXPECT_EQ(source(id).clip(), activity().Audio(std::to_string(c.CurrentIndex() + 1)));
    EXPECT_TRUE(source(id).isPlaying());
    // Each picture is a sprite of the activity's atlas.
    for (const auto& picture : c.pictures) {
      const auto* sprite = picture->Find("Icon")->GetComponent<engine::UISprite>();
      EXPECT_TRUE(sprite->frame().has_value()) << sprite->spriteName();
    }
  }
  EXPECT_FALSE(hint().activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedSoundBoardTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// Many taps on one cell: never the same picture twice running, and every other picture comes up.
TEST_F(SoundBoardTest, TapsOnOneCellDrawAmongTheOtherPictures) {
  UseShippedActivity();
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded());
  Cell& c = cell(5);
  std::map<int, int> seenAfter;  // picture -> count
  for (int tap = 0; tap < 400; ++tap) {
    const int before = c.CurrentIndex();
    TapCell(5);
    ASSERT_NE(c.CurrentIndex(), before);
    ++seenAfter[c.CurrentIndex()];
  }
  ASSERT_EQ(seenAfter.size(), 9u);
  for (const auto& [picture, count] : seenAfter) EXPECT_GT(count, 20) << "picture " << picture;
}

TEST_F(SoundBoardTest, TheFirstTapHidesTheHintAndEveryTapMarksCompletion) {
  UseShippedActivity();
  StartInShell("es");
  EXPECT_FALSE(activity().Completed());
  EXPECT_TRUE(hint().activeSelf());
  TapCell(2);
  EXPECT_FALSE(hint().activeSelf());
  EXPECT_TRUE(activity().Completed());
  TapCell(7);
  world.RunFor(0.5f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(hint().activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A cell of one picture has nothing else to draw: it keeps its picture and says so, and play goes on.
TEST_F(SoundBoardTest, ACellOfOnePictureKeepsItAndLogsTheCell) {
  UseShippedActivity();
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded());
  Cell& c = cell(3);
  const auto only = c.pictures[static_cast<std::size_t>(c.CurrentIndex())];
  c.pictures = {only};
  c.Init({activity().Audio("1")});
  ASSERT_TRUE(Errors().empty());
  TapCell(3);
  EXPECT_EQ(c.CurrentIndex(), 0);
  EXPECT_TRUE(only->activeSelf());
  EXPECT_TRUE(source(3).isPlaying());
  EXPECT_EQ(Errors(), std::vector<std::string>{"Cell 3 (Cell3) has 1 picture(s): it needs two to change"});
}

// A clip missing from config.xml is named by the query at start; the picture it belongs to is silent.
TEST_F(SoundBoardTest, AMissingClipLeavesItsPictureSilent) {
  CopyShippedActivity();
  Put("xmls/config.xml", ConfigWithout("5"));
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Errors(),
            std::vector<std::string>{
                "Activity Query Error: Asking for the audioClip named \"5\", not found in the XML."});
  Cell& c = cell(1);
  for (int tap = 0; tap < 100 && c.CurrentIndex() != 4; ++tap) {
    TapCell(1);
    world.Step();
  }
  ASSERT_EQ(c.CurrentIndex(), 4);
  EXPECT_EQ(source(1).clip(), nullptr);
  EXPECT_FALSE(source(1).isPlaying());
  TapCell(1);
  EXPECT_NE(source(1).clip(), nullptr);
  EXPECT_TRUE(source(1).isPlaying());
}

// A picture switched off stops wobbling where it is; shown again it drifts on from there.
TEST_F(SoundBoardTest, AHiddenPictureStopsWobblingAndStartsAgainFromWhereItStood) {
  UseShippedActivity();
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded());
  Cell& c = cell(1);
  engine::Object& picture = *c.pictures[static_cast<std::size_t>(c.CurrentIndex())];
  engine::Transform& icon = picture.Find("Icon")->transform();
  world.RunFor(0.3f);
  EXPECT_TRUE(engine::Tween::IsTweening(icon));
  const engine::Vec3 position = icon.localPosition();
  EXPECT_LE(std::abs(position.x), 10.f);
  EXPECT_LE(std::abs(position.y), 10.f);
  picture.SetActive(false);
  EXPECT_FALSE(engine::Tween::IsTweening(icon));
  world.RunFor(0.5f);
  EXPECT_EQ(icon.localPosition(), position);
  picture.SetActive(true);
  EXPECT_TRUE(engine::Tween::IsTweening(icon));
  world.Step();
  EXPECT_NEAR(icon.localPosition().x, position.x, 1.f);
  EXPECT_NEAR(icon.localPosition().y, position.y, 1.f);
  // Wobbles go on, each within the radius.
  for (int i = 0; i < 120; ++i) {
    world.Step();
    ASSERT_LE(std::abs(icon.localPosition().x), 10.001f);
    ASSERT_LE(std::abs(icon.localPosition().y), 10.001f);
  }
  EXPECT_TRUE(engine::Tween::IsTweening(icon));
}

}  // namespace

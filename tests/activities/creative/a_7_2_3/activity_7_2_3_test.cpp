// The monster builder: the head and body buttons stepping through the six monsters, completion once
// both halves changed, the music player, the bats starting one by one, the tears, and the save with its
// hint hidden for the picture.

#include "activities/creative/a_7_2_3/logic/activity_7_2_3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/creative/a_7_2_3/interface/ui_monster_gallery_save_button.h"
#include "activities/creative/a_7_2_3/logic/monster.h"
#include "activities/creative/a_7_2_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_player_button.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_2_3::Interface::UIMonsterGallerySaveButton;
using a_7_2_3::Logic::Activity_7_2_3;
using a_7_2_3::Logic::Monster;

// Prefix for the paths below. It is turned into a std::string before each concatenation, as a
// string_view does not join to a string with +.
constexpr std::string_view kRoot = "Activity_7_2_3/UI/";

// Fixture whose Find and Tap hide the base ones and take paths below the scene's UI node. Find
// returns a reference, so it suits objects that must exist; a test that expects an absent object
// needs the base version, which returns a pointer.
class A_7_2_3MonsterTest : public activity_test::ActivityTest {
 protected:
  A_7_2_3MonsterTest() : ActivityTest(a_7_2_3::kActivity, a_7_2_3::BuildScene) {}

  void SetUp() override { CopyShippedActivity(); }

  // Brings the scene to the state most tests begin from: loaded, plus one frame. A test that must
  // change something before the first frame calls StartAlone itself.
  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }

  Activity_7_2_3& activity() { return Activity<Activity_7_2_3>(); }
  engine::Object& Find(const std::string& path) { return *ActivityTest::Find(std::string(kRoot) + path); }
  void Tap(const std::string& path) { ActivityTest::Tap(std::string(kRoot) + path); }
  Monster& monster() { return *Find("Picture/Monster").GetComponent<Monster>(); }
  engine::UITexture& Half(const char* name) {
    return *Find(std::string("Picture/Monster/") + name).GetComponent<engine::UITexture>();
  }
  // The hint, found through the save button: it may be hidden.
  engine::Object& hint() {
    return *Find("GalleryCorner/ButtonSave").GetComponent<UIMonsterGallerySaveButton>()->tutorialItem.Get();
  }
  engine::AudioSource& changeSound() { return *Find("Picture/Monster").GetComponent<engine::AudioSource>(); }
};

TEST_F(A_7_2_3MonsterTest, TheHeadWalksThroughTheSixMonstersAndOnlyABodyChangeThenCompletes) {
  Start();
  ASSERT_EQ(monster().Count(), 6);
  // Seven taps from head 0: five steps reach 5, the sixth wraps round to 0 and the seventh goes on
  // to 1. The wrap matters because the head is then back on its first picture, and the activity
  // must still not count as completed.
  const std::vector<int> expected = {1, 2, 3, 4, 5, 0, 1};
  for (int want : expected) {
    // Silences the clip of the previous tap, so that isPlaying below can only be true because this
    // tap started it again.
    changeSound().Stop();
    Tap("ButtonHead");
    EXPECT_EQ(monster().HeadIndex(), want);
    const Monster::MonsterData& entry = monster().data[static_cast<std::size_t>(want)];
    EXPECT_EQ(Half("Head").mainTexture(), entry.headTexture.lock()) << want;
    const auto picture = entry.headTexture.lock();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Half("Head").width(), picture->width()) << "at its pixel size";
    EXPECT_FLOAT_EQ(Half("Head").transform().localPosition().y, entry.headOffset.y);
    EXPECT_TRUE(changeSound().isPlaying()) << "every change sounds";
    EXPECT_FALSE(activity().Completed()) << "the head alone, " << want;
  }
  // Seven head taps have left the body on 0. One body tap is then enough to complete, as the head
  // has already changed.
  EXPECT_EQ(monster().BodyIndex(), 0);
  Tap("ButtonBody");
  EXPECT_EQ(monster().BodyIndex(), 1);
  EXPECT_EQ(Half("Body").mainTexture(), monster().data[1].bodyTexture.lock());
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(hint().activeSelf()) << "the hint goes with the first press";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_7_2_3MonsterTest, AMonsterMissingFromTheDataLogsAndLeavesTheHalfAsItWas) {
  Start();
  // The list keeps five entries, so position 1 still exists and holds another monster. The tap
  // must nevertheless report number 1 as missing: a monster is looked up by its own number and not
  // by its place in the list. In the untouched data the two agree, which is why the test above may
  // index data directly.
  monster().data.erase(monster().data.begin() + 1);  // no Frankenstein
  const auto before = Half("Head").mainTexture();
  Tap("ButtonHead");
  EXPECT_EQ(Half("Head").mainTexture(), before);
  // A step that found no monster is not recorded as a change, so it cannot count towards
  // completion.
  EXPECT_FALSE(monster().HeadChanged());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors().front(), "a_7_2_3: the scene has no monster number 1");
}

TEST_F(A_7_2_3MonsterTest, ThePlayerStartsReadyOnTheSongAndPlaysIt) {
  Start();
  auto& player = *activity().audioPlayer.Get();
  ASSERT_EQ(player.ClipCount(), 1);
  // The song is already set on the source before any press, so play has something to start.
  EXPECT_EQ(player.MusicSource()->clip(), player.GetClip(0));
  auto button = [&](const char* name) -> Common::Interface::UIPlayerButton& {
    return *Find(std::string("MusicPlayer/") + name).GetComponent<Common::Interface::UIPlayerButton>();
  };
  EXPECT_TRUE(button("ButtonPlay").IsEnabled());
  EXPECT_TRUE(button("ButtonPlay").IsBlinking());
  EXPECT_FALSE(button("ButtonPause").IsEnabled());
  EXPECT_FALSE(button("ButtonStop").IsEnabled());
  Tap("MusicPlayer/ButtonPlay");
  world.RunFor(0.1f);
  EXPECT_TRUE(player.MusicSource()->isPlaying());
  EXPECT_TRUE(button("ButtonPause").IsEnabled());
}

TEST_F(A_7_2_3MonsterTest, TheBatsStartOneByOneAndTheTearsWellUpAgainAndAgain) {
  // Start is not used here: it runs the world until loading ends, and by then the bats' routine
  // would have begun with its own delays.
  StartAlone();
  // Before the first frame, when the bats' routine starts: waits of one second each.
  activity().delay = {1, 1};
  world.Step();
  const auto& bats = activity().Animations();
  ASSERT_EQ(bats.size(), 4u);
  auto playing = [&] {
    int n = 0;
    // A bat counts when its animation is both playing and enabled. The && binds tighter than the
    // ?:, so each bat adds 1 or 0.
    for (const auto& bat : bats) n += bat.Get()->IsPlaying() && bat.Get()->enabled() ? 1 : 0;
    return n;
  };
  // With waits of one second the checks fall on either side of each start: none just before 1 s,
  // one at about 1.05 s, two at about 2.05 s, and all four by about 7 s, well past the fourth
  // start at 4 s.
  world.RunFor(0.95f);
  EXPECT_EQ(playing(), 0);
  world.RunFor(0.1f);
  EXPECT_EQ(playing(), 1);
  world.RunFor(1);
  EXPECT_EQ(playing(), 2);
  world.RunFor(5);
  EXPECT_EQ(playing(), 4);
  // Loading is awaited only now, since waiting for it earlier would have used up an unknown part
  // of the bats' timing.
  ASSERT_TRUE(RunUntilLoaded(600));

  engine::UIPanel& tears = *activity().panelTears.Get();
  // The extremes start at the opposite ends of the alpha range, so the first sample replaces them.
  // The limits of 0.3 and 0.9 leave room for frames that do not land exactly on the lowest or
  // highest alpha.
  float low = 1, high = 0;
  for (int frame = 0; frame < 240; ++frame) {
    world.Step();
    low = std::min(low, tears.alpha());
    high = std::max(high, tears.alpha());
  }
  EXPECT_LT(low, 0.3f) << "each loop starts again from nothing";
  EXPECT_GT(high, 0.9f);
}

TEST_F(A_7_2_3MonsterTest, ASaveHidesTheHintForThePictureAndShowsItHalfASecondAfter) {
  Start();
  auto& save = *Find("GalleryCorner/ButtonSave").GetComponent<UIMonsterGallerySaveButton>();
  ASSERT_TRUE(hint().activeSelf());
  Tap("GalleryCorner/ButtonSave");
  EXPECT_TRUE(save.Bussy());
  EXPECT_FALSE(save.IsEnabled());
  EXPECT_FALSE(hint().activeSelf());
  Tap("GalleryCorner/ButtonSave");  // while busy: nothing more
  // By now the name frame has faded in and the background out, which is how they must look while
  // the picture is taken.
  world.RunFor(0.55f);
  EXPECT_FLOAT_EQ(save.nameFrame.Get()->alpha(), 1);
  EXPECT_FLOAT_EQ(save.background.Get()->alpha(), 0);
  // The wait is for the new page and not for a fixed time, because the half second before the hint
  // returns is measured from here: still hidden after 0.45 s, shown after 0.55 s.
  ASSERT_TRUE(RunUntil([&] { return activity().gallery.Get()->PageCount() == 1; }, 10));
  EXPECT_FALSE(hint().activeSelf()) << "not yet";
  world.RunFor(0.45f);
  EXPECT_FALSE(hint().activeSelf()) << "not before half a second";
  world.RunFor(0.1f);
  EXPECT_TRUE(hint().activeSelf());
  EXPECT_FALSE(save.Bussy());
  // The two fades run back the other way once the save is over.
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(save.nameFrame.Get()->alpha(), 0);
  EXPECT_FLOAT_EQ(save.background.Get()->alpha(), 1);
  // One file for two taps: the tap made while the button was busy saved nothing.
  EXPECT_EQ(engine::Files::ListFiles(activity().gallery.Get()->ImagesPath(), "*.png").size(), 1u);

  // A hint already gone stays gone after the next save.
  Tap("ButtonHead");
  Tap("GalleryCorner/ButtonSave");
  world.RunFor(2);
  // Two seconds cover the save and the half second after it. The hint was hidden by the head
  // press, so the save must put back the state it found rather than simply show the hint.
  EXPECT_FALSE(hint().activeSelf());
  EXPECT_EQ(engine::Files::ListFiles(activity().gallery.Get()->ImagesPath(), "*.png").size(), 2u);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_7_2_3MonsterTest, EveryButtonIsWholeAndTappableOnEveryScreen) {
  Start();
  for (const ScreenShape& shape : kScreenShapes) {
    SetScreen(shape);
    // Gives the layout two frames to follow the new screen size before positions are read.
    world.RunFrames(2);
    for (const char* path :
         {"ButtonHead", "ButtonBody", "MusicPlayer/ButtonPlay", "GalleryCorner/ButtonSave"}) {
      // WholeAndTappable returns an empty string when it has no complaint; otherwise its text
      // appears in the failure.
      EXPECT_EQ(WholeAndTappable(Find(path)), "") << path << " at " << shape.width << "x" << shape.height;
    }
  }
}

}  // namespace

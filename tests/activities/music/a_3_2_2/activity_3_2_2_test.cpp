/*
 * Tests a composing activity in which copies of instrument tiles are dropped on a score of two
 * bars with seven slots each and then played from five parallel tracks. Start loads the scene,
 * Drop hands a tile's copy straight to the score, and PlaySequence plays the bars while simulated
 * time runs. The tracks run together, and their volume decides which one is heard in a slot. The
 * expected times rest on tracks of about 14 s, so a slot lasts 2 s, the first bar takes one pass
 * and the second bar plays in the next.
 */
#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/music/a_3_2_2/logic/music_item_creator.h"
#include "activities/music/a_3_2_2/logic/music_item_draggable.h"
#include "activities/music/a_3_2_2/logic/score_target.h"
#include "activities/music/a_3_2_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_2_2::Logic::Activity_3_2_2;
using a_3_2_2::Logic::Bar;
using a_3_2_2::Logic::MusicItem;
using a_3_2_2::Logic::MusicItemCreator;
using a_3_2_2::Logic::MusicItemDraggable;
using a_3_2_2::Logic::MusicItemsPooleable;

class A_3_2_2Composer : public activity_test::ActivityTest {
 protected:
  A_3_2_2Composer() : ActivityTest(a_3_2_2::kActivity, a_3_2_2::BuildScene) {}

  void Start() {
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded(900));
    world.Step();
    world.Step();
  }

  Activity_3_2_2& activity() { return Activity<Activity_3_2_2>(); }
  MusicItemsPooleable& palette() { return *activity().sliderPool; }
  Bar& bar(int i) { return *activity().bars[static_cast<std::size_t>(i)]; }
  // Tiles are numbered from 1, while bars and tracks count from 0, so the instrument of tile(4)
  // sounds on track(3).
  MusicItemCreator& tile(int instrument) {
    return *world->Find("Activity_3_2_2/UI/Palette/View/Tiles/0" + std::to_string(instrument) + " - Creator")
                ->GetComponent<MusicItemCreator>();
  }
  engine::AudioSource& track(int i) {
    return *activity().aSourceController->aSourceList[static_cast<std::size_t>(i)];
  }
  a_3_2_2::Logic::ScoreTarget& target() {
    return *world->Find("Activity_3_2_2/UI/Score/DropArea")->GetComponent<a_3_2_2::Logic::ScoreTarget>();
  }
  // What a drop of the tile's copy on the score does.
  void Drop(int instrument) {
    // No touch input is involved, so a copy can be made even from a disabled tile. The full-score
    // test relies on this to force one drop too many.
    engine::Transform* copy = tile(instrument).Create();
    ASSERT_NE(copy, nullptr);
    copy->object().GetComponent<MusicItemDraggable>()->OnItemDrop(target());
    world.Step();
  }
  // The ids keep the order of GetUsedItems, so a comparison checks the order of the slots as well
  // as the instruments in them.
  std::vector<int> Instruments(int b) {
    std::vector<int> out;
    for (const MusicItem* item : bar(b).GetUsedItems()) out.push_back(item->Id());
    return out;
  }
};

TEST_F(A_3_2_2Composer, DropsFillTheFirstBarThenTheSecondWithTheirWindowsClips) {
  UseShippedActivity();
  Start();
  EXPECT_TRUE(palette().TutorialItemPress()->object().activeSelf());
  EXPECT_FALSE(activity().playButton->IsEnabled());
  // The drops are 1, 2, 3, 4, 5, 1, 2, 3: seven fill the first bar and the eighth opens the
  // second.
  for (int k = 0; k < 8; ++k) Drop(k % 5 + 1);
  EXPECT_EQ(Instruments(0), (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
  EXPECT_EQ(Instruments(1), (std::vector<int>{3}));
  EXPECT_TRUE(activity().playButton->IsEnabled());
  EXPECT_TRUE(activity().playButton->IsBlinking());
  EXPECT_TRUE(activity().clearButton->IsEnabled());
  // Slot n of bar 0 holds window n - 1; the second bar's first slot the clip 8, its window 0.
  const auto items0 = bar(0).GetUsedItems();
  // A clip id joins the instrument and a number: the fourth drop is instrument 4 in window 3,
  // hence 4_3.
  EXPECT_EQ(items0[3]->AudioClip(), activity().Audio("4_3"));
  EXPECT_EQ(items0[3]->Index(), 3);
  const auto items1 = bar(1).GetUsedItems();
  // The clip number does not start again with the second bar, but Index does: the eighth drop,
  // instrument 3, has clip 3_8 and Index 0.
  EXPECT_EQ(items1[0]->AudioClip(), activity().Audio("3_8"));
  EXPECT_EQ(items1[0]->Index(), 0);
  EXPECT_EQ(items1[0]->object().name(), "01 - Item");
  // The copies went home: every tile can hand out another.
  EXPECT_TRUE(world->Find("Activity_3_2_2/UI/Draggables")
                  ->GetComponentsInChildren<MusicItemDraggable>(false)
                  .empty());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_2_2Composer, AFullScoreDimsThePaletteUntilCleared) {
  UseShippedActivity();
  Start();
  // Two bars of seven slots hold 14 items, so this leaves no slot free.
  for (int k = 0; k < 14; ++k) Drop(k % 5 + 1);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(tile(i).IsEnabled()) << i;
  // The tiles are disabled by now, but their alpha is given 0.6 s to settle before it is read.
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(tile(1).uiTexture->alpha(), 0.5f);
  // One more copy, dropped anyway, goes back and changes nothing.
  Drop(1);
  EXPECT_EQ(activity().MusicItemList().size(), 14u);
  // Played through, the full score still keeps its tiles dimmed.
  activity().PlaySequence();
  // Two passes of 14 s take 28 s; the extra 0.5 s puts the checks after the end of the second bar.
  world.RunFor(28.5f);
  EXPECT_FALSE(bar(1).IsPlaying());
  EXPECT_TRUE(activity().playButton->IsEnabled());
  // The end of playing opens the tiles again when slots are free, as the test with nine drops
  // shows. A full score has no room for another item, so here they wait for Clear.
  EXPECT_FALSE(tile(1).IsEnabled());
  activity().Clear();
  world.RunFor(0.6f);
  EXPECT_TRUE(bar(0).IsEmpty());
  EXPECT_TRUE(bar(1).IsEmpty());
  EXPECT_TRUE(activity().MusicItemList().empty());
  EXPECT_FALSE(activity().playButton->IsEnabled());
  EXPECT_FALSE(activity().playButton->IsBlinking());
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(tile(i).IsEnabled()) << i;
  EXPECT_FLOAT_EQ(tile(1).uiTexture->alpha(), 1.f);
  EXPECT_TRUE(palette().prevButton->IsEnabled());
  EXPECT_TRUE(palette().nextButton->IsEnabled());
}

TEST_F(A_3_2_2Composer, HoldingAnArrowScrollsByOffsetUpToAQuarterAndBack) {
  UseShippedActivity();
  Start();
  EXPECT_FALSE(palette().prevButton->IsEnabled());
  EXPECT_TRUE(palette().nextButton->IsEnabled());
  std::vector<float> amounts;
  for (int k = 0; k < 6; ++k) {
    palette().Forward();
    amounts.push_back(palette().CurrentScrollAmount());
  }
  // Four steps give 0.2, so one step is 0.05. Six would give 0.3, but the amount stops at
  // rightLimit, where the forward arrow is switched off.
  EXPECT_NEAR(amounts[3], 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(amounts[5], MusicItemsPooleable::rightLimit);
  EXPECT_FALSE(palette().nextButton->IsEnabled());
  EXPECT_TRUE(palette().prevButton->IsEnabled());
  // Seven steps back are more than the way to the start needs, so this also checks that the amount
  // stops at 0 and does not turn negative.
  for (int k = 0; k < 7; ++k) palette().Rewind();
  EXPECT_FLOAT_EQ(palette().CurrentScrollAmount(), 0);
  EXPECT_FALSE(palette().prevButton->IsEnabled());
  EXPECT_TRUE(palette().nextButton->IsEnabled());
}

TEST_F(A_3_2_2Composer, AWindowEndsAtItsEndOrWhenTheTracksWrap) {
  UseShippedActivity();
  Start();
  Drop(2);
  Drop(3);
  // The second slot is used because its window does not begin at 0. With a length of 2 s, Index 1
  // covers 2 s to 4 s, so a position of 2.5 s gives (2.5 - 2) / 2 = 0.25.
  MusicItem& second = *bar(0).GetUsedItems()[1];
  second.SetLength(2);
  // A fake track position: the first track's, which every item reads.
  struct Case {
    float before, now, normalized;
    bool ended;
  };
  for (const Case c :
       {Case{2.0f, 2.5f, 0.25f, false}, Case{3.5f, 3.99f, 0.995f, false}, Case{3.9f, 4.0f, 1.f, true},
        Case{3.9f, 0.05f, 0.f, true}, Case{1.0f, 1.5f, 0.f, false}}) {
    // Refresh runs at the earlier position so that the item can notice a jump. The last two cases
    // both give a normalized time of 0, but from 3.9 to 0.05 the track went backwards and the
    // window is over, while from 1.0 to 1.5 the window has yet to begin.
    track(0).SetTime(c.before);
    second.Refresh();
    track(0).SetTime(c.now);
    EXPECT_NEAR(second.NormalizedTime(), c.normalized, 1e-3f) << c.before << " -> " << c.now;
    EXPECT_EQ(second.HasEnded(), c.ended) << c.before << " -> " << c.now;
  }
}

TEST_F(A_3_2_2Composer, PlayLetsOneTrackBeHeardPerSlotAndTheLastBarEndsWithTheTracks) {
  UseShippedActivity();
  Start();
  // The first bar gets 1, 2, 3, 4, 5, 1, 2 and the second bar 3, 4.
  for (int k = 0; k < 9; ++k) Drop(k % 5 + 1);
  // The waits below are worked out for 14 s tracks, so another length ends the test here instead
  // of failing in each later check.
  ASSERT_NEAR(activity().aSourceController->Length(), 14.f, 0.01f);
  activity().PlaySequence();
  // Completion is marked when playing starts; the sequence need not be heard to its end.
  EXPECT_TRUE(activity().Completed());
  world.RunFor(0.2f);
  // The silent tracks play too, which keeps them in step, so a change of slot needs no more than a
  // change of volume. They loop because a second bar has to follow on the same tracks.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(track(i).isPlaying()) << i;
    EXPECT_TRUE(track(i).loop()) << i;
    EXPECT_FLOAT_EQ(track(i).volume(), i == 0 ? 1.f : 0.f) << i;
  }
  EXPECT_FALSE(activity().playButton->IsEnabled());
  EXPECT_FALSE(tile(1).IsEnabled());
  // Window 3 of the first pass: the tuba's slot, the cursor over the fourth slot.
  world.RunFor(6.9f);
  // 0.2 + 6.9 = 7.1 s lies in the fourth slot, from 6 s to 8 s. It holds instrument 4, so track 3
  // is the one heard.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(track(i).volume(), i == 3 ? 1.f : 0.f) << i;
  EXPECT_EQ(bar(0).CurrentItemPos(), 3);
  // The wrap: the second bar plays on the same tracks, no longer looping.
  world.RunFor(7.3f);
  // 7.1 + 7.3 = 14.4 s is about 0.4 s into the second pass. The first slot of this bar holds
  // instrument 3, heard on track 2, and with no bar to follow the tracks need not loop again.
  EXPECT_TRUE(bar(1).IsPlaying());
  EXPECT_FALSE(track(0).loop());
  EXPECT_LT(track(0).time(), 1.f);
  EXPECT_FLOAT_EQ(track(2).volume(), 1.f);
  EXPECT_FLOAT_EQ(track(0).volume(), 0.f);
  // Its windows end with the tracks' last samples, their position back at 0.
  world.RunFor(12.f);
  EXPECT_FALSE(bar(1).IsPlaying());
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(track(i).isPlaying()) << i;
    EXPECT_FLOAT_EQ(track(i).time(), 0.f) << i;
  }
  // The controls locked during playing open again, the tiles included, since nine items leave
  // slots free.
  EXPECT_TRUE(activity().playButton->IsEnabled());
  EXPECT_TRUE(activity().clearButton->IsEnabled());
  EXPECT_TRUE(tile(1).IsEnabled());
  EXPECT_TRUE(palette().nextButton->IsEnabled());
}

TEST_F(A_3_2_2Composer, TheHelpDialogPausesAndResumesThePlayingTracks) {
  UseShippedActivity();
  Start();
  Drop(5);
  activity().PlaySequence();
  world.RunFor(0.5f);
  activity().PauseAll();
  world.Step();
  const float held = track(0).time();
  world.RunFor(1.f);
  EXPECT_FALSE(track(4).isPlaying());
  EXPECT_FLOAT_EQ(track(0).time(), held);
  // A paused bar still counts as playing, so the pause is not taken for the end of the sequence.
  EXPECT_TRUE(bar(0).IsPlaying());
  activity().ResumeAll();
  world.RunFor(0.5f);
  EXPECT_TRUE(track(4).isPlaying());
  // About 0.5 s of playing follows the resume; asking for 0.3 s leaves a margin for frames around
  // it.
  EXPECT_GT(track(0).time(), held + 0.3f);
}

TEST_F(A_3_2_2Composer, AMissingWindowClipIsLoggedAndLeavesItsSlotWithoutAClip) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string entry = "<audio id=\"2_0\">";
  const auto at = config.find(entry);
  ASSERT_NE(at, std::string::npos);
  const std::string end = "</audio>";
  // The erased length runs from the opening tag through the end of its closing tag, so the rest of
  // the XML stays well formed.
  config.erase(at, config.find(end, at) + end.size() - at);
  Put("xmls/config.xml", config);
  Start();
  // The first drop lands in window 0, so instrument 2 asks for exactly the clip that was removed,
  // 2_0.
  Drop(2);
  ASSERT_EQ(bar(0).UsedItemCount(), 1);
  EXPECT_EQ(bar(0).GetUsedItems()[0]->AudioClip(), nullptr);
  EXPECT_FALSE(Errors().empty());
  // The slot still plays its window of the guitar's track.
  activity().PlaySequence();
  world.RunFor(0.3f);
  EXPECT_FLOAT_EQ(track(1).volume(), 1.f);
}

// More instruments than the band has tracks, or none: no palette could be heard.
class A_3_2_2Refused : public A_3_2_2Composer, public ::testing::WithParamInterface<const char*> {};

TEST_P(A_3_2_2Refused, AnItemCountWithoutTracksLeadsBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string var = "<var name=\"itemCount\">5</var>";
  const auto at = config.find(var);
  ASSERT_NE(at, std::string::npos);
  config.replace(at, var.size(), std::string("<var name=\"itemCount\">") + GetParam() + "</var>");
  Put("xmls/config.xml", config);
  StartInShell("es");
  // The activity object disappears when the shell goes back to the selector, so its absence is the
  // sign to wait for.
  EXPECT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_3_2_2>() == nullptr; }, 600));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find(std::string("has var \"itemCount\" ") + GetParam() + " for the 5 tracks"),
            std::string::npos)
      << Errors().front();
  EXPECT_NE(Errors().front().find("a_3_2_2/xmls/config.xml"), std::string::npos) << Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Counts, A_3_2_2Refused, ::testing::Values("0", "6"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // The count becomes part of the test's name, giving Count0 and Count6.
                           return std::string("Count") + param.param;
                         });

TEST_F(A_3_2_2Composer, TheTilesArrowsAndButtonsAreWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  Start();
  // Play and clear are disabled on an empty score, so one item is dropped before they are checked.
  // The back arrow is left out because it is disabled at scroll 0.
  Drop(1);
  world.RunFor(0.6f);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const engine::Object* object :
         {&tile(1).object(), &tile(4).object(), &palette().nextButton->object(),
          &activity().playButton->object(), &activity().clearButton->object()}) {
      EXPECT_EQ(WholeAndTappable(*object), "") << object->name();
    }
  }
}

}  // namespace

/*
 * Drives a cassette player through taps on its buttons, and in one test its waves directly, and
 * checks the title, the enabled buttons, the reels, the waves, the sheep and the music source. The
 * fixture reads these from the scene through the loaded activity, so a test puts the activity's
 * files in place first, then calls Start, and only then uses the accessors. From there it presses,
 * lets simulated time run and compares. The test with an empty song list skips Start, which would
 * wait for clips that do not come.
 */
#include "activities/music/a_3_1_2/logic/activity_3_1_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/music/a_3_1_2/logic/cassette.h"
#include "activities/music/a_3_1_2/logic/waves_controller.h"
#include "activities/music/a_3_1_2/scene.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_player_button.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_1_2::Logic::Activity_3_1_2;
using a_3_1_2::Logic::Cassette;
using a_3_1_2::Logic::WavesController;
using Common::Interface::UIPlayerButton;

constexpr std::string_view kCassette = "Activity_3_1_2/UI/Cassette";

class CassetteTest : public activity_test::ActivityTest {
 protected:
  CassetteTest() : ActivityTest(a_3_1_2::kActivity, a_3_1_2::BuildScene) {}

  // Started alone, until the songs have arrived and the deck waits on the first.
  void Start(std::string_view culture = "es") {
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
    // Loading ends before the clips are sure to be there, so this second wait is needed: a press
    // made earlier could find an empty playlist.
    ASSERT_TRUE(RunUntil([this] { return cassette().ClipCount() > 0; }, 60));
  }

  Activity_3_1_2& activity() { return Activity<Activity_3_1_2>(); }
  Cassette& cassette() { return *activity().cassette; }
  engine::AudioSource& music() { return *cassette().MusicSource(); }
  UIPlayerButton& button(const std::string& name) {
    return *world->Find(std::string(kCassette) + "/" + name)->GetComponent<UIPlayerButton>();
  }
  void Press(const std::string& name) { Tap(std::string(kCassette) + "/" + name); }
  std::string Title() { return cassette().label->Text(); }
  bool SheepOn() { return cassette().sheepAnimator->GetBool(std::string(Cassette::kOnParameter)); }
  bool Reels() { return cassette().object().GetComponent<engine::Animation>()->isPlaying(); }
  // True only when every controller plays, so a false result shows that at least one is still, not
  // that all are.
  bool Waves() {
    for (const auto& waves : cassette().wavesControllers)
      if (!waves->IsPlaying()) return false;
    return true;
  }
  // Which of play, pause, stop take taps.
  std::vector<bool> Deck() {
    // The order is fixed and the tests compare against it: {true, false, true} is the paused deck,
    // where play and stop take taps and pause does not.
    return {button("ButtonPlay").IsEnabled(), button("ButtonPause").IsEnabled(),
            button("ButtonStop").IsEnabled()};
  }
};

// The first string of the parameter is the culture and the titles follow in playlist order, so the
// title of song n is at n + 1: song 0 has titles[1].
class ShippedCassetteTest : public CassetteTest,
                            public ::testing::WithParamInterface<std::vector<std::string>> {};

// The shipped songs in each language: each one plays its own clip with its title in that language.
TEST_P(ShippedCassetteTest, EverySongPlaysItsClipWithItsTitle) {
  const std::vector<std::string>& titles = GetParam();
  UseShippedActivity();
  Start(titles.front());
  ASSERT_EQ(cassette().ClipCount(), 4);
  ASSERT_EQ(activity().SongsData().songs.size(), 4u);
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(Deck(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(button("ButtonPlay").IsBlinking());
  Press("ButtonPlay");
  for (int song = 0; song < 4; ++song) {
    SCOPED_TRACE(song);
    world.RunFor(0.6f);
    EXPECT_EQ(cassette().CurrentClipIndex(), song);
    ASSERT_NE(cassette().GetClip(song), nullptr);
    EXPECT_EQ(music().clip(), cassette().GetClip(song));
    // The clip is also looked up by the song's id in the data, which ties the playlist's order to
    // the order of the configuration.
    EXPECT_EQ(music().clip(),
              activity().Audio(activity().SongsData().songs[static_cast<std::size_t>(song)].id));
    EXPECT_GE(music().clip()->Length(), 25.f);
    EXPECT_LE(music().clip()->Length(), 41.f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume(), 1);
    EXPECT_EQ(Title(), titles[static_cast<std::size_t>(song) + 1]);
    EXPECT_TRUE(Waves());
    EXPECT_TRUE(SheepOn());
    EXPECT_TRUE(Reels());
    // Moves on to the song the next pass expects. The press after the fourth song wraps round,
    // which is checked in a test of its own.
    Press("ButtonForward");
  }
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedCassetteTest,
    ::testing::Values(std::vector<std::string>{"es", "Estrellita, ¿dónde estás?", "Martinillo",
                                               "Cumpleaños feliz", "Himno de la alegría"},
                      std::vector<std::string>{"ca", "Estrelleta, on ets?", "Germà Jaume", "Per molts anys",
                                               "Himne de l'alegria"}),
    [](const ::testing::TestParamInfo<std::vector<std::string>>& param) { return param.param.front(); });

TEST_F(CassetteTest, PauseKeepsTheTitleAndPlayGoesOnFromThere) {
  UseShippedActivity();
  Start();
  Press("ButtonPlay");
  world.RunFor(2);
  const std::string title = Title();
  ASSERT_FALSE(title.empty());
  Press("ButtonPause");
  EXPECT_EQ(Deck(), (std::vector<bool>{true, false, true}));
  world.RunFor(0.6f);
  EXPECT_FALSE(music().isPlaying());
  const float at = music().time();
  // Two seconds were played before the pause, so a position near 0 would mean that pausing had
  // rewound the song.
  EXPECT_GT(at, 1.5f);
  EXPECT_EQ(Title(), title);
  EXPECT_FALSE(Waves());
  EXPECT_FALSE(SheepOn());
  Press("ButtonPlay");
  world.RunFor(0.1f);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_GE(music().time(), at);
  EXPECT_EQ(Title(), title);
  EXPECT_TRUE(Waves());
  EXPECT_TRUE(SheepOn());
}

TEST_F(CassetteTest, StopAndTheEndOfASongClearTheTitle) {
  UseShippedActivity();
  Start();
  Press("ButtonPlay");
  world.RunFor(1);
  Press("ButtonStop");
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(Deck(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(Reels());
  EXPECT_FALSE(Waves());
  EXPECT_FALSE(SheepOn());

  // The last half second of the first song, played to its end.
  world.RunFor(0.6f);
  // Set while the deck is stopped, so the next play has to start from here. With 0.5 s left, the
  // title is checked after 0.2 s, and the further 0.5 s runs about 0.2 s past the end.
  music().SetTime(music().clip()->Length() - 0.5f);
  Press("ButtonPlay");
  world.RunFor(0.2f);
  EXPECT_FALSE(Title().empty());
  world.RunFor(0.5f);
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(Deck(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(Waves());
  EXPECT_FALSE(SheepOn());
}

// Rewind from the first song plays the last, forward from the last plays the first.
TEST_F(CassetteTest, RewindAndForwardWrapRoundThePlaylist) {
  UseShippedActivity();
  Start();
  // Rewind is the first button pressed here, so it must also start the player from its waiting
  // state: index 0 goes to 3, and the activity counts as completed without play.
  Press("ButtonRewind");
  EXPECT_EQ(cassette().CurrentClipIndex(), 3);
  EXPECT_EQ(music().clip(), cassette().GetClip(3));
  EXPECT_TRUE(activity().Completed());
  Press("ButtonForward");
  EXPECT_EQ(cassette().CurrentClipIndex(), 0);
  EXPECT_EQ(music().clip(), cassette().GetClip(0));
  world.RunFor(0.6f);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(Title(), "Estrellita, ¿dónde estás?");
  EXPECT_EQ(Deck(), (std::vector<bool>{false, true, true}));
}

TEST_F(CassetteTest, WavesAskedToPlayAgainCarryOnTheirPulse) {
  UseShippedActivity();
  Start();
  WavesController& waves = *cassette().wavesControllers.front();
  engine::UISprite& first = *waves.waves.front();
  EXPECT_FLOAT_EQ(first.transform().localScale().x, WavesController::kHiddenScale);
  // The first wave must still be growing when Play is called again at 0.3 s, and the wait of
  // animTime - 0.3 further down must stay positive.
  ASSERT_GT(waves.animTime, 0.4f);
  waves.Play();
  world.RunFor(0.3f);
  const float grown = first.transform().localScale().x;
  EXPECT_GT(grown, 0.5f);
  waves.Play();
  world.Step();
  // A pulse begun afresh would have dropped back below the size it had reached.
  EXPECT_GE(first.transform().localScale().x, grown);
  // One wave after another, each animTime later.
  engine::UISprite& second = *waves.waves[1];
  EXPECT_FLOAT_EQ(second.transform().localScale().x, WavesController::kHiddenScale);
  // Brings the total to animTime plus the one frame stepped above, just past the second wave's
  // start. Had the second Play restarted the timing, that wave would still be hidden.
  world.RunFor(waves.animTime - 0.3f);
  EXPECT_GT(second.transform().localScale().x, WavesController::kHiddenScale);
  waves.Stop();
  world.RunFor(1);
  EXPECT_FLOAT_EQ(first.alpha(), 0);
}

TEST_F(CassetteTest, SongsWithoutAnEntryLeadBackToTheSelector) {
  CopyShippedActivity();
  std::string xml = ShippedFile("xmls/config.xml");
  const auto from = xml.find("<songs>");
  const auto to = xml.find("</songs>");
  ASSERT_NE(from, std::string::npos);
  // The count reaches past the closing tag, so the whole element is swapped for an empty one and
  // the XML stays well formed.
  xml.replace(from, to + std::string("</songs>").size() - from, "<songs />");
  Put("xmls/config.xml", xml);
  // Started in the shell, as there must be a selector to go back to; the activity's object leaving
  // the world is the sign that it did.
  StartInShell("es");
  EXPECT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_3_1_2>() == nullptr; }, 600));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("lists no <song> under <songs>"), std::string::npos) << Errors().front();
  EXPECT_NE(Errors().front().find("a_3_1_2/xmls/config.xml"), std::string::npos) << Errors().front();
}

}  // namespace

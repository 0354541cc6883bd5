#include "activities/music/a_3_1_1/logic/activity_3_1_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/music/a_3_1_1/interface/ui_note.h"
#include "activities/music/a_3_1_1/interface/ui_piano_key.h"
#include "activities/music/a_3_1_1/logic/arm.h"
#include "activities/music/a_3_1_1/logic/stave.h"
#include "activities/music/a_3_1_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_1_1::Interface::UINote;
using a_3_1_1::Interface::UIPianoKey;
using a_3_1_1::Logic::Activity_3_1_1;
using a_3_1_1::Logic::Arm;
using a_3_1_1::Logic::Stave;

constexpr std::string_view kRoot = "Activity_3_1_1/UI";

class PianoTest : public activity_test::ActivityTest {
 protected:
  PianoTest() : ActivityTest(a_3_1_1::kActivity, a_3_1_1::BuildScene) {}

  void Start(std::string_view culture = {}) {
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
    // The stave is busy for its first half second.
    world.RunFor(0.6f);
  }

  Activity_3_1_1& activity() { return Activity<Activity_3_1_1>(); }
  Stave& stave() { return *activity().stave; }
  Arm& arm() { return *world->Find(std::string(kRoot) + "/ArmSpace/Arm")->GetComponent<Arm>(); }
  UIPianoKey& key(int id) {
    return *world->Find(std::string(kRoot) + "/Keys/Key" + std::to_string(id))->GetComponent<UIPianoKey>();
  }
  engine::AudioSource& keySource(int id) { return *key(id).object().GetComponent<engine::AudioSource>(); }
  engine::AudioSource& piano() { return *activity().pianoAudio; }
  void TapKey(int id) { Tap(std::string(kRoot) + "/Keys/Key" + std::to_string(id)); }
  void TapPlay() { Tap(std::string(kRoot) + "/ButtonPlay"); }
  void TapClear() { Tap(std::string(kRoot) + "/ButtonClear"); }
  bool Lit(int id) { return key(id).Key()->color() == key(id).PressColor(); }
  bool KeyTakesTaps(int id) { return key(id).Collider()->enabled(); }
  bool ButtonsOn() { return activity().playButton->IsEnabled() && activity().clearButton->IsEnabled(); }
  bool ButtonsOff() { return !activity().playButton->IsEnabled() && !activity().clearButton->IsEnabled(); }
  std::vector<int> Written() {
    std::vector<int> out;
    for (const auto& data : activity().Data()) out.push_back(data.Id);
    return out;
  }
  int NotesShown() { return static_cast<int>(stave().GetUsedItems().size()); }
  bool ArmAt(const engine::Vec3& point) {
    const engine::Vec3 at = arm().transform().localPosition();
    return std::abs(at.x - point.x) < 0.5f && std::abs(at.y - point.y) < 0.5f;
  }
  // Steps frames until the key lights, at most `seconds`; the time it took.
  float UntilLit(int id, float seconds = 2) {
    float waited = 0;
    while (!Lit(id) && waited < seconds) {
      world.Step();
      waited += 1 / 60.f;
    }
    return waited;
  }
};

struct Note {
  int id;
  std::string clip;
  std::string sprite;
};

class ShippedPianoTest : public PianoTest, public ::testing::WithParamInterface<std::string> {};

// Every key in each language: its own note, lit in its colour when the arm arrives, written at its
// height with its picture.
TEST_P(ShippedPianoTest, EveryKeySoundsItsNoteAndWritesIt) {
  const std::vector<Note> notes{{1, "c4", "piano_music_do"},         {2, "d4", "piano_music_01"},
                                {3, "e4", "piano_music_01"},         {4, "f4", "piano_music_01"},
                                {5, "g4", "piano_music_01"},         {6, "a4", "piano_music_01"},
                                {7, "b4", "piano_music_01"},         {8, "cs4", "piano_music_do_sharp"},
                                {9, "ds4", "piano_music_01_sharp"},  {10, "fs4", "piano_music_01_sharp"},
                                {11, "gs4", "piano_music_01_sharp"}, {12, "as4", "piano_music_01_sharp"},
                                {13, "c5", "piano_music_01"}};
  Start(GetParam());
  ASSERT_EQ(activity().Keys().size(), 13u);
  EXPECT_TRUE(ButtonsOff());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const Note& note = notes[i];
    SCOPED_TRACE(note.clip);
    ASSERT_NE(activity().GetClip(note.id), nullptr);
    EXPECT_EQ(activity().GetClip(note.id)->Name(), note.clip);
    EXPECT_GE(activity().GetClip(note.id)->Length(), 0.6f);
    EXPECT_LE(activity().GetClip(note.id)->Length(), 0.8f);
    EXPECT_EQ(keySource(note.id).clip(), activity().GetClip(note.id));
    EXPECT_TRUE(KeyTakesTaps(note.id));
    TapKey(note.id);
    EXPECT_NEAR(UntilLit(note.id), Arm::animTime, 0.05f);
    EXPECT_TRUE(ArmAt(key(note.id).KeyPosition()));
    EXPECT_TRUE(keySource(note.id).isPlaying());
    EXPECT_FLOAT_EQ(keySource(note.id).volume(), 1);
    const UINote* written = stave().Notes().back().Get();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->object().name(), (i < 10 ? "Note - 0" : "Note - ") + std::to_string(i));
    EXPECT_EQ(written->sprite->spriteName(), note.sprite);
    EXPECT_TRUE(written->sprite->frame().has_value());
    EXPECT_EQ(written->sprite->color(), stave().GetColor(note.id - 1));
    EXPECT_FLOAT_EQ(written->transform().localPosition().y,
                    stave().positionsY[static_cast<std::size_t>(note.id - 1)]);
    world.RunFor(1.1f);
    EXPECT_FALSE(Lit(note.id));
    if (i + 1 == 12) break;  // the stave holds twelve
  }
  EXPECT_TRUE(ButtonsOn());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPianoTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// Keys tapped while the arm travels are written at once and visited in tapping order; then home.
TEST_F(PianoTest, KeysTappedWhileTheArmTravelsAreVisitedInOrder) {
  Start();
  const engine::Vec3 home = arm().Origin();
  for (int id : {3, 1, 10, 13}) {
    TapKey(id);
    world.RunFor(0.08f);
  }
  EXPECT_EQ(Written(), (std::vector<int>{3, 1, 10, 13}));
  EXPECT_EQ(NotesShown(), 4);
  std::vector<int> order;
  for (int frame = 0; frame < 200 && order.size() < 4; ++frame) {
    world.Step();
    for (int id : {3, 1, 10, 13}) {
      if (Lit(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{3, 1, 10, 13}));
  EXPECT_TRUE(arm().PositionsList().empty());
  world.RunFor(0.6f);
  EXPECT_TRUE(ArmAt(home));
}

TEST_F(PianoTest, AKeyIgnoresTapsForASecondAfterOneThatActed) {
  Start();
  TapKey(2);
  world.RunFor(0.4f);
  TapKey(2);
  world.RunFor(0.55f);
  TapKey(2);
  EXPECT_EQ(Written(), (std::vector<int>{2}));
  world.RunFor(0.1f);
  TapKey(2);
  EXPECT_EQ(Written(), (std::vector<int>{2, 2}));
}

TEST_F(PianoTest, AFullStaveStillSoundsButWritesNothing) {
  Start();
  for (int n = 0; n < stave().maxNoteCount; ++n) {
    TapKey(n % 2 == 0 ? 1 : 3);
    world.RunFor(1.05f);
  }
  ASSERT_TRUE(stave().Full());
  TapKey(5);
  EXPECT_EQ(static_cast<int>(Written().size()), stave().maxNoteCount);
  EXPECT_EQ(NotesShown(), stave().maxNoteCount);
  UntilLit(5);
  EXPECT_TRUE(Lit(5));
  EXPECT_TRUE(keySource(5).isPlaying());
}

// Play marks the activity completed and plays the notes in order, each after the one before has had
// its length; while it plays, it holds the keys and both buttons, even through a key's timed reset.
TEST_F(PianoTest, PlaybackPlaysTheNotesInOrderAndHoldsTheKeysAndButtons) {
  Start();
  TapKey(1);
  world.RunFor(1.1f);
  TapKey(3);
  world.RunFor(1.1f);
  TapKey(5);
  UntilLit(5);
  ASSERT_TRUE(ButtonsOn());
  world.RunFor(0.1f);
  // G's reset is 0.4 s away: it comes during the playback.
  TapPlay();
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(activity().Playing());
  EXPECT_TRUE(ButtonsOff());
  std::vector<std::string> heard{piano().clip()->Name()};
  const float length = piano().clip()->Length();
  world.RunFor(0.45f);
  EXPECT_FALSE(Lit(5));
  EXPECT_TRUE(ButtonsOff());
  EXPECT_FALSE(KeyTakesTaps(5));
  EXPECT_FALSE(KeyTakesTaps(1));
  // A second play while it plays starts nothing.
  TapPlay();
  EXPECT_EQ(piano().clip()->Name(), "c4");
  world.RunFor(length - 0.45f + 0.02f);
  heard.push_back(piano().clip()->Name());
  world.RunFor(length);
  heard.push_back(piano().clip()->Name());
  EXPECT_EQ(heard, (std::vector<std::string>{"c4", "e4", "g4"}));
  EXPECT_TRUE(ButtonsOff());
  world.RunFor(length);
  EXPECT_FALSE(activity().Playing());
  EXPECT_TRUE(ButtonsOn());
  for (int id = 1; id <= 13; ++id) EXPECT_TRUE(KeyTakesTaps(id)) << id;
  for (const UINote* note : stave().GetUsedItems()) {
    EXPECT_FLOAT_EQ(note->transform().localScale().x, 1);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(PianoTest, AnEmptyPlaybackEndsAtOnce) {
  Start();
  activity().PlaySequence();
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(activity().Playing());
  EXPECT_TRUE(ButtonsOn());
}

// Clear hides every note over 0.5 s and turns the buttons off; the stave writes nothing meanwhile,
// though a key tapped then still sounds, and its reset turns the buttons on again.
TEST_F(PianoTest, ClearHidesTheNotesAndWaitsForTheNextKey) {
  Start();
  TapKey(1);
  world.RunFor(1.1f);
  TapKey(2);
  world.RunFor(1.1f);
  ASSERT_EQ(NotesShown(), 2);
  ASSERT_TRUE(ButtonsOn());
  TapClear();
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(ButtonsOff());
  EXPECT_TRUE(stave().Full());
  TapKey(4);
  EXPECT_TRUE(Written().empty());
  world.RunFor(0.25f);
  EXPECT_LT(stave().GetUsedItems().front()->transform().localScale().x, 0.9f);
  world.RunFor(0.3f);
  EXPECT_EQ(NotesShown(), 0);
  EXPECT_FALSE(stave().Full());
  EXPECT_TRUE(ButtonsOff());
  EXPECT_TRUE(Lit(4));
  world.RunFor(0.5f);
  EXPECT_TRUE(ButtonsOn());
  world.RunFor(0.6f);
  TapKey(6);
  EXPECT_EQ(Written(), (std::vector<int>{6}));
  ASSERT_EQ(NotesShown(), 1);
  EXPECT_EQ(stave().GetUsedItems().front()->object().name(), "Note - 00");
}

// A key tapped again while the arm is on its way to it, from the queue: its arrival lights it with
// the timed reset, takes that entry off the queue, and the arm goes home.
TEST_F(PianoTest, AnArrivalAtTheKeyFirstInTheQueueIsAnOrdinaryVisit) {
  Start();
  TapKey(1);
  world.RunFor(0.1f);
  TapKey(2);
  world.RunFor(0.1f);
  TapKey(3);
  // The arm reaches 1 at 0.5 s, 2 at 1.0 s, and leaves for 3, which takes taps again from 1.2 s.
  world.RunFor(1.1f);
  ASSERT_TRUE(arm().Moving());
  TapKey(3);
  ASSERT_EQ(arm().PositionsList().size(), 1u);
  EXPECT_EQ(Written(), (std::vector<int>{1, 2, 3, 3}));
  UntilLit(3);
  EXPECT_TRUE(arm().PositionsList().empty());
  world.RunFor(0.55f);
  EXPECT_FALSE(Lit(3));
  EXPECT_TRUE(KeyTakesTaps(3));
  world.RunFor(0.1f);
  EXPECT_TRUE(ArmAt(arm().Origin()));
  EXPECT_FALSE(arm().Moving());
}

}  // namespace

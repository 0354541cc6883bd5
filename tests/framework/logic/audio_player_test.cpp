// The tape deck: which buttons it offers after each operation, the playlist wrapping at both ends, and
// the music carrying on, fading and stopping by itself at the end of a clip.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/time/clock.h"
#include "framework/logic/audio_player.h"
#include "framework/logic/i_player_button.h"

namespace {

using Common::Logic::AudioPlayer;
using Common::Logic::IPlayerButton;
using ControlType = IPlayerButton::ControlType;

// Records what the player asks of it; `enabled` is none until the player sets it.
class FakePlayerButton : public engine::Behaviour, public IPlayerButton {
 public:
  ControlType type = ControlType::Play;
  std::optional<bool> enabled;
  bool blinking = false;
  float blinkSize = 0;
  int blinkLoops = 0;
  // Counts only the stops that ask for the transform to be reset; a plain StopBlink clears
  // blinking and leaves this unchanged.
  int stopBlinkWithReset = 0;

  ControlType Type() const override { return type; }
  void SetIsEnabled(bool value) override { enabled = value; }
  void Blink(float size, int loops) override {
    blinking = true;
    blinkSize = size;
    blinkLoops = loops;
  }
  void StopBlink(bool resetTransform) override {
    blinking = false;
    if (resetTransform) ++stopBlinkWithReset;
  }
};

// Builds a mono clip of constant level at 8000 samples per second, so its length follows from the
// sample count: 10 s takes 80000 samples.
std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
  return engine::AudioClip::FromSamples(samples, 1, 8000, name);
}

// The order matters: the table test matches its expected states to these entries by index, and
// kAll + 5 is used as the end of the range, so a change here must be carried there.
constexpr ControlType kAll[] = {ControlType::Play, ControlType::Pause, ControlType::Stop, ControlType::Rewind,
                                ControlType::Forward};

// A player with its music source on a child and one fake button of each type asked for, some of them
// inactive, as a deck whose buttons come and go.
class Deck {
 public:
  // The braces hold two pointers, which can't be read as control types, so the vector is filled
  // from the range between them and gets all five.
  explicit Deck(const std::vector<ControlType>& types = {kAll, kAll + 5}, int clipCount = 3,
                float clipSeconds = 10) {
    engine::World::BuildScope scope(world.world());
    engine::Object& root = world.CreateObject("Player");
    player = &root.AddComponent<AudioPlayer>();
    source = &root.AddChild("Music").AddComponent<engine::AudioSource>();
    player->musicSource = source;
    for (int i = 0; i < clipCount; ++i) player->AddClip(Clip(clipSeconds, "clip" + std::to_string(i)));
    engine::Object& buttonsRoot = root.AddChild("Buttons");
    for (ControlType type : types) {
      engine::Object& o = buttonsRoot.AddChild("Button" + std::to_string(static_cast<int>(type)));
      auto& button = o.AddComponent<FakePlayerButton>();
      button.type = type;
      if (type == ControlType::Stop) o.SetActive(false);  // inactive buttons belong to the deck too
      // One button is kept per type; a type listed twice would leave only the later one reachable.
      buttons[type] = &button;
    }
  }

  // The lookup is checked first because operator[] would insert a null entry for an absent type,
  // which ClearRecords would then dereference.
  FakePlayerButton* Button(ControlType type) { return buttons.count(type) ? buttons[type] : nullptr; }
  // Back to none, so a value found later must have been set after this call.
  void ClearRecords() {
    for (auto& [type, button] : buttons) button->enabled.reset();
  }
  // Looks the coroutine up by name, so the string has to match the player's. It runs while the
  // player waits for a clip to end and is gone after a pause or the automatic stop.
  bool Waiting() const { return player->IsCoroutineRunning("WaitEndAudio"); }

  // The pointers below refer to objects created in this world and are usable only as long as it
  // exists.
  engine::testing::World world;
  AudioPlayer* player = nullptr;
  engine::AudioSource* source = nullptr;
  std::map<ControlType, FakePlayerButton*> buttons;
};

// E enabled, D disabled, U untouched by the operation.
enum State { E, D, U };

// Each case prepares a new deck, clears the records, runs one operation and compares the buttons.
// Untouched is a result of its own: Play, Pause and Stop must not set the arrows, which only Init
// enables.
TEST(AudioPlayerButtons, StatesAfterEachOperation) {
  struct Case {
    const char* name;
    std::function<void(Deck&)> before;
    std::function<void(Deck&)> operation;
    State play, pause, stop, rewind, forward;
  };
  auto none = [](Deck&) {};
  auto init = [](Deck& d) { d.player->Init(0); };
  auto initPlay = [](Deck& d) {
    d.player->Init(0);
    d.player->Play();
    d.world.RunFor(1);
  };
  const std::vector<Case> cases = {
      {"Init", none, init, E, D, D, E, E},
      {"Play", init, [](Deck& d) { d.player->Play(); }, D, E, E, U, U},
      {"Pause", initPlay, [](Deck& d) { d.player->Pause(); }, E, D, E, U, U},
      {"Play after pause",
       [](Deck& d) {
         d.player->Init(0);
         d.player->Play();
         d.player->Pause();
         // Lets the fade that precedes the pause finish, so Play starts from a paused source.
         d.world.RunFor(1);
       },
       [](Deck& d) { d.player->Play(); }, D, E, E, U, U},
      {"Stop", initPlay, [](Deck& d) { d.player->Stop(); }, E, D, D, U, U},
      {"Rewind", initPlay, [](Deck& d) { d.player->Rewind(); }, D, E, E, U, U},
      {"Forward", init, [](Deck& d) { d.player->Forward(); }, D, E, E, U, U},
      {"End of clip", [](Deck& d) { d.player->Init(0); },
       [](Deck& d) {
         d.player->Play();
         // Cleared again after Play, so the states found must come from the deck stopping by
         // itself. The 10.5 s run past the end of the 10 s clip.
         d.ClearRecords();
         d.world.RunFor(10.5f);
       },
       E, D, D, U, U},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck deck;
    c.before(deck);
    deck.ClearRecords();
    c.operation(deck);
    const State expected[] = {c.play, c.pause, c.stop, c.rewind, c.forward};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE("button " + std::to_string(i));
      const auto& got = deck.Button(kAll[i])->enabled;
      if (expected[i] == U) {
        EXPECT_FALSE(got.has_value());
      } else {
        // Asserted before the value is read, because an empty optional must not be dereferenced.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, expected[i] == E);
      }
    }
  }
}

// Init alone starts the pulse. Forward must end it with exactly one stop that resets the
// transform, otherwise the button could stay at a scale in between.
TEST(AudioPlayerButtons, PlayPulsesFromInitUntilTheArrowsAreUsed) {
  Deck deck;
  FakePlayerButton& play = *deck.Button(ControlType::Play);
  deck.player->Init(0);
  EXPECT_TRUE(play.blinking);
  EXPECT_FLOAT_EQ(play.blinkSize, 1.2f);
  EXPECT_EQ(play.blinkLoops, -1);
  deck.player->Forward();
  EXPECT_FALSE(play.blinking);
  EXPECT_EQ(play.stopBlinkWithReset, 1) << "the pulse stops with the scale put back";
}

// The Stop button is inactive in this deck, so the loop also covers the search among inactive
// objects. A type without a button gives null.
TEST(AudioPlayerButtons, FindsEveryButtonUnderThePlayerInactiveOnesIncluded) {
  Deck deck;
  for (ControlType type : kAll) EXPECT_EQ(deck.player->GetButton(type), deck.Button(type));
  Deck bare({ControlType::Play, ControlType::Pause});
  EXPECT_EQ(bare.player->GetButton(ControlType::Stop), nullptr);
}

// With three clips, Rewind goes from 0 to 2 and Forward from 2 back to 0. Both start playback
// themselves; Play is never called here.
TEST(AudioPlayerPlaylist, RewindAndForwardWrapAtBothEnds) {
  Deck deck;
  deck.player->Init(0);
  deck.player->Rewind();
  EXPECT_EQ(deck.player->CurrentClipIndex(), 2);
  EXPECT_EQ(deck.source->clip(), deck.player->GetClip(2));
  EXPECT_TRUE(deck.source->isPlaying());
  deck.world.RunFor(1);
  deck.player->Forward();
  EXPECT_EQ(deck.player->CurrentClipIndex(), 0);
  EXPECT_EQ(deck.player->CurrentClip(), deck.player->GetClip(0));
  // A second of clip 2 has been played, so a position kept across the change would show as about 1
  // s.
  deck.world.Step();
  EXPECT_LT(deck.source->time(), 0.1f) << "the next clip plays from its start";
}

// SetClip changes what is loaded but not the index, so CurrentClip() and CurrentClipIndex() can
// differ. With three clips the valid indices are 0 to 2, and others give null.
TEST(AudioPlayerPlaylist, SetClipLeavesThePositionInTheList) {
  Deck deck;
  deck.player->SetClip(2);
  EXPECT_EQ(deck.player->CurrentClip(), deck.player->GetClip(2));
  EXPECT_EQ(deck.source->clip(), deck.player->GetClip(2));
  EXPECT_EQ(deck.player->CurrentClipIndex(), 0);
  EXPECT_EQ(deck.player->GetClip(3), nullptr);
  EXPECT_EQ(deck.player->GetClip(-1), nullptr);
}

// The only clip wraps onto itself, so neither index nor clip reveals the move. The position does:
// resuming would continue at about 2.5 s, after 2 s of play and the 0.5 s fade.
TEST(AudioPlayerPlaylist, OneClipRestartsFromItsBeginningEvenWhenPaused) {
  Deck deck({kAll, kAll + 5}, 1);
  deck.player->Init(0);
  deck.player->Play();
  deck.world.RunFor(2);
  deck.player->Pause();
  deck.world.RunFor(1);
  deck.player->Forward();
  EXPECT_EQ(deck.player->CurrentClipIndex(), 0);
  deck.world.Step();
  EXPECT_TRUE(deck.source->isPlaying());
  EXPECT_LT(deck.source->time(), 0.1f);
}

// With no clips there is nothing to wrap around, so the arrows must keep the index at 0 instead of
// computing one from a count of zero.
TEST(AudioPlayerPlaylist, AnEmptyPlaylistStaysAtZero) {
  Deck deck({kAll, kAll + 5}, 0);
  deck.player->Init(0);
  deck.player->Rewind();
  EXPECT_EQ(deck.player->CurrentClipIndex(), 0);
  deck.player->Forward();
  EXPECT_EQ(deck.player->CurrentClipIndex(), 0);
  deck.world.RunFor(1);
  EXPECT_FALSE(deck.source->isPlaying());
}

TEST(AudioPlayerPlayback, PauseKeepsThePlaceAndTheDeckStopsAtTheEnd) {
  Deck deck;
  deck.player->Init(0);
  deck.player->Play();
  deck.world.RunFor(3);
  deck.player->Pause();
  // The wait ends as soon as Pause is called, although the music is still audible for the length
  // of the fade.
  EXPECT_FALSE(deck.Waiting());
  deck.world.RunFor(1);
  EXPECT_FALSE(deck.source->isPlaying());
  EXPECT_FLOAT_EQ(deck.source->volume(), 0.f);
  const float pausedAt = deck.source->time();
  EXPECT_NEAR(pausedAt, 3.5f, 0.1f) << "the music fades out for 0.5 s before it pauses";

  deck.player->Play();
  EXPECT_TRUE(deck.Waiting());
  deck.world.Step();
  EXPECT_NEAR(deck.source->time(), pausedAt, 0.05f) << "it goes on from where it paused";
  deck.world.RunFor(0.5f);
  EXPECT_FLOAT_EQ(deck.source->volume(), 1.f);

  // Resumed at about 3.5 s, the clip has played 0.5 s and now runs 5.9 s more, which brings it to
  // about 9.9 s. The next 0.3 s carry it over the end at 10 s.
  deck.world.RunFor(10 - pausedAt - 0.6f);
  EXPECT_TRUE(deck.Waiting()) << "still playing shortly before the end";
  EXPECT_FALSE(deck.Button(ControlType::Play)->enabled.value());
  deck.world.RunFor(0.3f);
  EXPECT_FALSE(deck.Waiting());
  EXPECT_TRUE(deck.Button(ControlType::Play)->enabled.value()) << "the deck has stopped by itself";
  EXPECT_FALSE(deck.Button(ControlType::Stop)->enabled.value());
}

// Play arrives 0.2 s into the 0.5 s fade. It must cancel the pending pause as well as raise the
// volume, or the source would halt once the fade was over.
TEST(AudioPlayerPlayback, PlayWhilePauseFadesOutCarriesOn) {
  Deck deck;
  deck.player->Init(0);
  deck.player->Play();
  deck.world.RunFor(3);
  deck.player->Pause();
  deck.world.RunFor(0.2f);
  deck.player->Play();
  deck.world.Step();
  EXPECT_GT(deck.source->time(), 3.f) << "no restart from the beginning";
  deck.world.RunFor(1);
  EXPECT_TRUE(deck.source->isPlaying()) << "the pause that was fading out never happens";
  EXPECT_FLOAT_EQ(deck.source->volume(), 1.f);
}

TEST(AudioPlayerPlayback, StopDuringTheFadeInFadesOutAndPlayStartsAgain) {
  Deck deck;
  // Starting from silence makes the fade-in visible, so 0.25 s later the volume lies strictly
  // between 0 and 1.
  deck.source->SetVolume(0);
  deck.player->Init(0);
  deck.player->Play();
  deck.world.RunFor(0.25f);
  const float midFade = deck.source->volume();
  EXPECT_GT(midFade, 0.f);
  EXPECT_LT(midFade, 1.f);
  deck.player->Stop();
  deck.world.RunFor(0.25f);
  EXPECT_TRUE(deck.source->isPlaying()) << "still fading out";
  EXPECT_LT(deck.source->volume(), midFade);
  // Brings the time since Stop to 0.55 s, just over the 0.5 s of the fade, after which the source
  // must be silent and halted.
  deck.world.RunFor(0.3f);
  EXPECT_FALSE(deck.source->isPlaying());
  EXPECT_FLOAT_EQ(deck.source->volume(), 0.f);

  deck.player->Play();
  deck.world.Step();
  EXPECT_TRUE(deck.source->isPlaying());
  EXPECT_LT(deck.source->time(), 0.1f) << "after a stop the clip starts from the beginning";
}

TEST(AudioPlayerPlayback, FadesAndTheEndOfTheClipIgnoreTheTimeScale) {
  Deck deck({kAll, kAll + 5}, 1, 2);
  deck.source->SetVolume(0);
  deck.player->Init(0);
  // At a scale of 0, scaled time stands still, so a fade or a wait measured in it would never
  // finish.
  engine::Time::SetTimeScale(0);
  deck.player->Play();
  deck.world.RunFor(1);
  EXPECT_FLOAT_EQ(deck.source->volume(), 1.f);
  // Three seconds have now passed for a clip of 2 s, so the wait for its end must be over.
  deck.world.RunFor(2);
  EXPECT_TRUE(deck.Button(ControlType::Play)->enabled.value()) << "stopped at the end of the clip";
  deck.world.RunFor(1);
  EXPECT_FALSE(deck.source->isPlaying());
}

// Stop and Rewind are called although their buttons are missing, so the player has to skip absent
// buttons and still do the work. Rewind from clip 0 lands on clip 2 and starts it.
TEST(AudioPlayerPlayback, PlayAndPauseAloneMakeADeck) {
  Deck deck({ControlType::Play, ControlType::Pause});
  deck.player->Init(0);
  deck.player->Play();
  deck.world.RunFor(1);
  deck.player->Pause();
  deck.world.RunFor(1);
  deck.player->Stop();
  deck.player->Rewind();
  deck.world.RunFor(1);
  EXPECT_TRUE(deck.source->isPlaying());
  EXPECT_EQ(deck.player->CurrentClipIndex(), 2);
  EXPECT_TRUE(deck.Button(ControlType::Pause)->enabled.value());
}

TEST(AudioPlayerPlayback, ADeckWithoutButtonsStillPlays) {
  // The empty list is passed explicitly, because leaving the argument out would give the deck all
  // five buttons.
  Deck deck(std::vector<ControlType>{});
  // Starts at index 1, so the clip check below can't be met by a player that just takes the first
  // clip.
  deck.player->Init(1);
  deck.player->Play();
  deck.world.RunFor(1);
  EXPECT_TRUE(deck.source->isPlaying());
  EXPECT_EQ(deck.source->clip(), deck.player->GetClip(1));
}

}  // namespace

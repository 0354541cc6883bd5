/*
 * Plays AudioSource components in a test world on the null device and checks both what the source
 * reports and what the device recorded. A call on a source shows in its own state at once, but
 * reaches the device only when a world frame hands the mixer its state, so tests step the world
 * between an action and the sound they expect. Most note now() or the device's frame count before
 * running and then read events, levels and peaks from that point. FrameScript and AtEndOfFrame
 * place a change at a chosen point inside a frame.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/object.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "tests/engine/audio/audio_rig.h"

namespace {

using audio_test::Constant;
using audio_test::Ramp;
using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::NullAudioDevice;
using engine::VoiceEvent;
using Kind = VoiceEvent::Kind;

constexpr double kDt = 1.0 / 60.0;

// A world on the null device with one source per object, and what its device heard.
struct AudioWorld {
  engine::testing::World world;
  // Declared after `world` because members are initialised in declaration order and this reference
  // comes out of it.
  engine::Audio& audio = world->Service<engine::Audio>();

  // nullDevice() gives null once the platform output has taken over, so this, now(), Events,
  // StartedClips and Level may be used only while the null device is in place.
  NullAudioDevice& heard() { return *audio.nullDevice(); }
  double now() { return heard().Clock(); }

  AudioSource& Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
    auto& source = world.CreateObject(name).AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }

  // Leaves one-shots out, so the counts speak of the source's own voice alone.
  std::vector<VoiceEvent> Events(Kind kind) {
    std::vector<VoiceEvent> found;
    for (const VoiceEvent& e : heard().Events()) {
      if (e.kind == kind && !e.oneShot) found.push_back(e);
    }
    return found;
  }
  // Includes one-shots, unlike Events, and keeps the order in which the device recorded the
  // starts. A voice that starts at volume 0 is listed too.
  std::vector<std::string> StartedClips() {
    std::vector<std::string> names;
    for (const VoiceEvent& e : heard().Events()) {
      if (e.kind == Kind::Start) names.push_back(e.clipName);
    }
    return names;
  }
  // The level of a constant clip as heard over [from, to).
  float Level(double from, double to) { return heard().Rms(from, to); }
};

// A missing file fails the test but yields an empty vector, which the caller still has to get
// through.
std::vector<std::uint8_t> ReadTestFile(const std::string& name) {
  std::ifstream in(engine::testing::SourceFolder() + "/tests/engine/audio/data/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioSourcePlayback, PauseThenPlayOrUnPauseResumesFromThePosition) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> resume;
  };
  // After Pause both calls must act alike. Play restarts a source only when it is already playing,
  // as the next test shows.
  const Case cases[] = {
      {"Play", [](AudioSource& s) { s.Play(); }},
      {"UnPause", [](AudioSource& s) { s.UnPause(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto& music = w.Source("music", Constant(0.5f, 10.0, "music"));
    music.Play();
    w.world.RunFor(3.f);
    EXPECT_NEAR(music.time(), 3.f, 1e-3);

    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    const double pausedAt = w.now();
    w.world.RunFor(1.f);
    EXPECT_NEAR(music.time(), 3.f, 1e-3) << "a paused source holds its place";
    EXPECT_EQ(w.heard().Peak(pausedAt, w.now()), 0.f);

    c.resume(music);
    EXPECT_TRUE(music.isPlaying());
    const double resumedAt = w.now();
    // Noted before the world runs, so the Resume event can be held to the exact first frame mixed
    // after the call.
    const std::int64_t resumedFrame = w.heard().Frames();
    w.world.RunFor(1.f);
    EXPECT_NEAR(music.time(), 4.f, 1e-3);
    EXPECT_NEAR(w.Level(resumedAt, w.now()), 0.5f, 1e-6);
    // One start, then a pause and a resume: the clip was never started again.
    EXPECT_EQ(w.Events(Kind::Start).size(), 1u);
    ASSERT_EQ(w.Events(Kind::Resume).size(), 1u);
    EXPECT_EQ(w.Events(Kind::Resume)[0].frame, resumedFrame);

    // The audio player's end-of-clip wait: length minus position, then it stops by itself.
    w.world.RunFor(music.clip()->Length() - music.time() + 0.1f);
    EXPECT_FALSE(music.isPlaying());
    ASSERT_EQ(w.Events(Kind::End).size(), 1u);
    // The clip plays for 3 s, rests for 1 s and plays its other 7 s, so it ends 11 s into the
    // device's clock.
    EXPECT_NEAR(w.Events(Kind::End)[0].Seconds(), 10.0 + 1.0, 1e-3) << "10 s of clip after 1 s of pause";
  }
}

TEST(AudioSourcePlayback, PlayOnAPlayingSourceRestartsItFromTheStart) {
  AudioWorld w;
  auto& s = w.Source("s", Ramp(1.0, "ramp"));
  s.Play();
  w.world.RunFor(0.5f);
  s.Play();
  // The position is back at zero at once, before a frame has been mixed.
  EXPECT_EQ(s.time(), 0.f);
  const auto restartFrame = w.heard().Frames();
  // This single step must mix the samples compared below, up to frame 650; a step of 1/60 s gives
  // 735. The ramp does not repeat within 1000 frames, so equal values mean equal positions:
  // without the restart the first one would be that of frame 22050, equal to RampValue(50).
  w.world.Step();
  ASSERT_EQ(w.Events(Kind::Start).size(), 2u);
  EXPECT_EQ(w.Events(Kind::Start)[1].frame, restartFrame);
  // The sound heard from the restart is the clip's beginning again, sample for sample.
  for (std::int64_t k = 0; k < 700; k += 50) {
    EXPECT_EQ(w.heard().Sample(restartFrame + k, 0), audio_test::RampValue(k)) << k;
  }
}

TEST(AudioSourcePlayback, UnPauseDoesNotStartASourceThatIsNotPaused) {
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 1.0, "c"));
  // The source has a clip but was not paused, so there is nothing to resume.
  s.UnPause();
  w.world.RunFor(0.2f);
  EXPECT_FALSE(s.isPlaying());
  s.Pause();  // pausing a stopped source, then unpausing it, starts nothing either
  s.UnPause();
  w.world.RunFor(0.2f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(w.StartedClips().empty());
}

TEST(AudioSourcePlayback, StopThenPlayStartsAgainFromTheBeginning) {
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 2.0, "c"));
  s.Play();
  w.world.RunFor(0.5f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  // Stop gives up the position, where Pause would hold it at 0.5 s.
  EXPECT_EQ(s.time(), 0.f);
  w.world.RunFor(0.5f);
  EXPECT_EQ(s.time(), 0.f);
  s.Play();
  w.world.RunFor(0.25f);
  EXPECT_NEAR(s.time(), 0.25f, 1e-3);
}

TEST(AudioSourcePlayback, PositionWrittenBeforePlayIsWhereItStarts) {
  AudioWorld w;
  auto& s = w.Source("s", Ramp(2.0, "ramp"));
  s.SetTime(1.5f);
  EXPECT_FLOAT_EQ(s.time(), 1.5f);
  // 1.5 s at 44100 Hz is frame 66150.
  EXPECT_EQ(s.timeSamples(), 66150);
  s.Play();
  const auto start = w.heard().Frames();
  w.world.Step();
  // The first frame mixed after Play already carries the written position; a start from zero would
  // give RampValue(0).
  EXPECT_EQ(w.heard().Sample(start, 0), audio_test::RampValue(66150));
  // Past the end is kept within the clip.
  s.SetTimeSamples(1'000'000);
  // The upper limit is the sample count itself, one past the last sample.
  EXPECT_EQ(s.timeSamples(), s.clip()->Samples());
  s.SetTime(-1.f);
  EXPECT_EQ(s.time(), 0.f);
}

TEST(AudioSourcePlayback, ANonLoopingClipEndsNotPlayingWithItsPositionBackAtZero) {
  AudioWorld w;
  auto clip = AudioClip::FromMp3(ReadTestFile("tone_mono_44100.mp3"), "tone");
  ASSERT_NE(clip, nullptr);
  auto& s = w.Source("s", clip);
  s.Play();
  w.world.RunFor(0.25f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_GT(s.time(), 0.2f);
  // Together with the 0.25 s above this runs past the end of the clip, whatever its exact decoded
  // length.
  w.world.RunFor(clip->Length());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.f);
  EXPECT_EQ(s.timeSamples(), 0);
  ASSERT_EQ(w.Events(Kind::End).size(), 1u);
  // Playback began at device frame 0 and normal pitch, so the end falls on the frame equal to the
  // clip's sample count.
  EXPECT_EQ(w.Events(Kind::End)[0].frame, clip->Samples());
  EXPECT_EQ(w.Events(Kind::End)[0].clipName, "tone");
  EXPECT_GT(w.heard().Peak(0.0, 0.5), 0.3f);
  EXPECT_EQ(w.heard().Peak(0.51, w.now()), 0.f);
}

TEST(AudioSourcePlayback, LoopSwitchedWhilePlayingTakesEffectAtTheNextEnd) {
  struct Case {
    bool loopAtStart;
    float switchAfter;  // seconds, within the first pass of a 0.5 s clip
    bool playingAfter2s;
    std::optional<double> endSeconds;
  };
  // The clip lasts 0.5 s. Switching the loop off at 0.75 s falls in the second pass, which still
  // plays out and ends at 1.0 s. Switching it on at 0.25 s is in time for the first end, so the
  // clip wraps and goes on.
  const Case cases[] = {
      {true, 0.75f, false, 1.0},  // the pass running when looping stops is the last
      {false, 0.25f, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loopAtStart ? "loop switched off" : "loop switched on");
    AudioWorld w;
    auto& s = w.Source("s", Constant(0.5f, 0.5, "c"));
    s.SetLoop(c.loopAtStart);
    s.Play();
    w.world.RunFor(c.switchAfter);
    s.SetLoop(!c.loopAtStart);
    // Each case runs 2 s in total, whenever the switch came.
    w.world.RunFor(2.f - c.switchAfter);
    EXPECT_EQ(s.isPlaying(), c.playingAfter2s);
    const auto ends = w.Events(Kind::End);
    if (c.endSeconds) {
      ASSERT_EQ(ends.size(), 1u);
      EXPECT_NEAR(ends[0].Seconds(), *c.endSeconds, 1e-9);
      EXPECT_EQ(s.time(), 0.f);
    } else {
      EXPECT_TRUE(ends.empty());
      EXPECT_NEAR(w.Level(0.0, 2.0), 0.5f, 1e-6) << "heard without a gap through every wrap";
    }
  }
}

TEST(AudioSourceOneShots, OverlapWithoutChangingTheSourcesClip) {
  AudioWorld w;
  auto own = Constant(0.5f, 1.0, "own");
  auto shot = Constant(0.25f, 0.5, "shot");
  auto& s = w.Source("fx", own);
  s.PlayOneShot(shot);
  w.world.RunFor(0.25f);
  // The second argument scales this one shot: 0.25 * 0.5 = 0.125. It starts while the first still
  // has 0.25 s to go, so the two add up to 0.375 until 0.5 s.
  s.PlayOneShot(shot, 0.5f);
  w.world.RunFor(1.f);

  EXPECT_EQ(s.clip(), own);
  EXPECT_FALSE(s.isPlaying()) << "one-shots are not the source's own playback";
  EXPECT_EQ(s.time(), 0.f);
  EXPECT_NEAR(w.Level(0.0, 0.25), 0.25f, 1e-6);
  EXPECT_NEAR(w.Level(0.25, 0.5), 0.25f + 0.125f, 1e-6) << "both heard together";
  EXPECT_NEAR(w.Level(0.5, 0.75), 0.125f, 1e-6);
  EXPECT_EQ(w.heard().Peak(0.75, 1.25), 0.f);
  EXPECT_EQ(w.StartedClips(), (std::vector<std::string>{"shot", "shot"}));
}

TEST(AudioSourceOneShots, StopEndsThemAndPlayingTheOwnClipLeavesThemRunning) {
  AudioWorld w;
  auto& s = w.Source("fx", Constant(0.125f, 2.0, "own"));
  auto shot = Constant(0.25f, 1.0, "shot");
  s.PlayOneShot(shot);
  s.Play();
  w.world.RunFor(0.5f);
  // 0.25 from the shot plus 0.125 from the own clip: Play has not cut the shot off.
  EXPECT_NEAR(w.Level(0.0, 0.5), 0.375f, 1e-6);
  // Left alone, the shot would sound until 1 s and the own clip until 2 s, so silence after this
  // call can only come from Stop.
  s.Stop();
  const double stoppedAt = w.now();
  w.world.RunFor(0.5f);
  EXPECT_EQ(w.heard().Peak(stoppedAt, w.now()), 0.f);
}

TEST(AudioSourceVolume, MasterVolumeOfTheListenerScalesWhatIsHeard) {
  const float masters[] = {1.f, 0.5f, 0.f};
  for (float master : masters) {
    SCOPED_TRACE(master);
    AudioWorld w;
    EXPECT_EQ(AudioListener::volume(), 1.f) << "every world starts with the sound on";
    // A listener may be added at run time; it changes nothing heard.
    w.world.CreateObject("Camera").AddComponent<AudioListener>();
    // The volume is set on the class, not on the component added above. The check at the top of
    // each pass makes sure that a master set by the pass before does not carry over into the new
    // world.
    AudioListener::SetVolume(master);
    EXPECT_EQ(AudioListener::volume(), master);
    auto& s = w.Source("s", Constant(0.5f, 1.0, "c"));
    s.SetVolume(0.8f);
    s.Play();
    w.world.RunFor(0.5f);
    EXPECT_NEAR(w.Level(0.0, 0.5), 0.5f * 0.8f * master, 1e-6);
    // A start is recorded even with a master of 0: volume decides what is heard, not whether the
    // voice runs.
    ASSERT_EQ(w.Events(Kind::Start).size(), 1u);
    EXPECT_NEAR(w.Events(Kind::Start)[0].volume, 0.8f * master, 1e-6);
  }
}

TEST(AudioSourceVolume, MuteSilencesWhileThePositionMovesOn) {
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 2.0, "c"));
  s.SetMute(true);
  s.Play();
  w.world.RunFor(0.5f);
  EXPECT_EQ(w.heard().Peak(0.0, 0.5), 0.f);
  // The silent half second still used up clip time, so unmuting goes on from 0.5 s and not from
  // the start.
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  s.SetMute(false);
  w.world.RunFor(0.5f);
  EXPECT_NEAR(w.Level(0.5, 1.0), 0.5f, 1e-6);
}

TEST(AudioSourceVolume, OutOfRangeValuesAreKeptWithinTheirRange) {
  AudioWorld w;
  // Settings must hold without a clip as well.
  auto& s = w.Source("s", nullptr);
  s.SetVolume(1.5f);
  EXPECT_EQ(s.volume(), 1.f);
  s.SetVolume(-0.5f);
  EXPECT_EQ(s.volume(), 0.f);
  s.SetVolume(0.25f);
  // NaN compares false with both bounds, so a plain clamp would let it through. The setter has to
  // ignore it and keep the value before.
  s.SetVolume(std::nanf(""));
  EXPECT_EQ(s.volume(), 0.25f);
  s.SetPitch(10.f);
  EXPECT_EQ(s.pitch(), engine::Mixer::kMaxPitch);
  // Zero is the lowest pitch, so a negative one does not play backwards.
  s.SetPitch(-1.f);
  EXPECT_EQ(s.pitch(), 0.f);
}

TEST(AudioSourceVolume, AFadeOnRealTimeIsHeardWhileTheGameIsStopped) {
  AudioWorld w;
  engine::Time::SetTimeScale(0.f);
  auto& s = w.Source("s", Constant(0.5f, 2.0, "c"));
  s.SetVolume(0.f);
  s.Play();
  // With the time scale at 0 only a tween marked Unscaled moves on.
  engine::Tween::To(s, engine::Prop::Volume, 1.f, 0.5f).Ease(engine::Ease::Linear).Unscaled();
  w.world.RunFor(1.f);
  EXPECT_EQ(s.volume(), 1.f);
  EXPECT_NEAR(s.time(), 1.f, 1e-3) << "sound follows real time, not the time scale";
  // The fade reaches 0.1 / 0.5 = 0.2 of full volume by then, so the level stays below 0.5 * 0.2 =
  // 0.1.
  EXPECT_LT(w.Level(0.0, 0.1), 0.1f);
  EXPECT_GT(w.Level(0.2, 0.3), w.Level(0.1, 0.2));
  // Starts a few frames after the fade's end at 0.5 s, so that its last steps stay out of the
  // measurement.
  EXPECT_NEAR(w.Level(0.55, 1.0), 0.5f, 1e-6);
}

TEST(AudioSourceVolume, PitchChangesHowFastThePositionMoves) {
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 1.0, "c"));
  s.SetPitch(2.f);
  s.Play();
  w.world.RunFor(0.25f);
  // 0.25 s at double pitch covers 0.5 s of clip. The whole 1 s clip is therefore over after 0.5 s
  // on the device's clock, which the End event confirms.
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  w.world.RunFor(0.3f);
  EXPECT_FALSE(s.isPlaying());
  ASSERT_EQ(w.Events(Kind::End).size(), 1u);
  EXPECT_NEAR(w.Events(Kind::End)[0].Seconds(), 0.5, 1e-4);
}

// Changes made within one frame meet the mixer together, so a state that lived only inside the
// frame is never heard.
TEST(AudioSourceFrameState, SameFrameChangesAreHeardOnlyAsTheFinalState) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&, const std::shared_ptr<AudioClip>& other)> frame;
    // The clips the device started, including those started at volume 0, which is why "first"
    // appears in cases with a level of 0.
    std::vector<std::string> heardClips;
    float level;  // over the half second that follows
  };
  const Case cases[] = {
      {"play then replace the clip",
       [](AudioSource& s, const auto& other) {
         s.Play();
         // Changing the clip also cancels the pending Play, so neither the old clip nor the new
         // one starts.
         s.SetClip(other);
       },
       {},
       0.f},
      {"volume 0 then play",
       [](AudioSource& s, const auto&) {
         s.SetVolume(0.f);
         s.Play();
       },
       {"first"},
       0.f},
      {"play then stop",
       [](AudioSource& s, const auto&) {
         s.Play();
         s.Stop();
       },
       {},
       0.f},
      {"play then pause",
       [](AudioSource& s, const auto&) {
         s.Play();
         s.Pause();
       },
       {},
       0.f},
      {"play at full volume then volume 0",
       [](AudioSource& s, const auto&) {
         s.Play();
         s.SetVolume(0.f);
       },
       {"first"},
       0.f},
      {"replace the clip then play",
       [](AudioSource& s, const auto& other) {
         s.SetClip(other);
         // The reverse order plays: the clip is in place first, and Play then starts it.
         s.Play();
       },
       {"second"},
       0.25f},
      {"one-shot then stop",
       [](AudioSource& s, const auto& other) {
         s.PlayOneShot(other);
         s.Stop();
       },
       {},
       0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto first = Constant(0.5f, 1.0, "first");
    auto second = Constant(0.25f, 1.0, "second");
    auto& s = w.Source("s", first);
    // Runs a few frames first, so the change meets a world already in motion.
    w.world.RunFrames(3);
    const double at = w.now();
    c.frame(s, second);
    w.world.RunFor(0.5f);
    EXPECT_EQ(w.StartedClips(), c.heardClips);
    EXPECT_NEAR(w.Level(at, at + 0.5), c.level, 1e-6);
    if (c.level == 0.f) {
      // Asks for exact silence, where the level check above allows a small error.
      EXPECT_EQ(w.heard().Peak(at, at + 0.5), 0.f);
    }
  }
}

// Runs a function in its Update and another in its LateUpdate of the next frame it is asked to.
class FrameScript : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;

 protected:
  void Update() override {
    // The callback is taken out of the member before it is called. It therefore runs once, may set
    // a new one for a later frame, and stays alive until it returns.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override {
    // A callback that onUpdate sets here still runs in the same frame, because LateUpdate follows
    // Update.
    if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
  }
};

// Takes `fn` by value because the routine is suspended at the wait. The coroutine keeps its own
// copy, where a reference could outlive the caller's temporary.
engine::Routine AtEndOfFrame(std::function<void()> fn) {
  co_await engine::WaitEndOfFrame();
  fn();
}

// The same, with the changes made by game code inside one frame: the mixer takes the state after
// every update, late update, tween and end-of-frame step of that frame.
TEST(AudioSourceFrameState, ChangesMadeAnywhereInOneFrameAreNeverHeardHalfway) {
  struct Case {
    const char* name;
    // Plays in Update, then undoes it later in the same frame.
    std::function<void(FrameScript&, AudioSource&, const std::shared_ptr<AudioClip>&)> later;
  };
  const Case cases[] = {
      {"late update replaces the clip",
       [](FrameScript& f, AudioSource& s, const auto& other) {
         // Runs after `later` has returned, so the clip pointer is captured by copy; the source is
         // held by reference and must outlive the frame.
         f.onLateUpdate = [&s, other] { s.SetClip(other); };
       }},
      {"a tween of 0 s sets volume 0",
       [](FrameScript&, AudioSource& s, const auto&) {
         engine::Tween::To(s, engine::Prop::Volume, 0.f, 0.f);
       }},
      {"an end-of-frame step stops it",
       [](FrameScript& f, AudioSource& s, const auto&) {
         f.StartCoroutine(AtEndOfFrame([&s] { s.Stop(); }));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto first = Constant(0.5f, 1.0, "first");
    auto second = Constant(0.25f, 1.0, "second");
    auto& s = w.Source("s", first);
    auto& script = s.object().AddComponent<FrameScript>();
    w.world.RunFrames(2);
    // Taken before the script is set, so the measured span includes the frame in which Play and
    // its undoing both happen.
    const double at = w.now();
    // Captures this pass's locals by reference. That holds because the callback is used up in the
    // first frame of RunFor below, before they go out of scope.
    script.onUpdate = [&] {
      s.Play();
      c.later(script, s, second);
    };
    w.world.RunFor(0.5f);
    EXPECT_EQ(w.heard().Peak(at, at + 0.5), 0.f);
  }
}

TEST(AudioSourceFrameState, SourcesStartedInOneFrameStayOnTheSameSample) {
  AudioWorld w;
  auto& a = w.Source("a", Ramp(1.0, "up"));
  auto& b = w.Source("b", Ramp(1.0, "down", -1.f));
  w.world.RunFrames(2);
  a.Play();
  w.world.RunFrames(1);  // the sheep choir starts the others later in the same frame as the first
  // Starts the first source again together with the second, so both begin at frame 0 in the same
  // commit, although it has already sounded for one frame.
  a.Play();
  b.Play();
  // Taken after that one frame, in which the first source was heard alone.
  const double at = w.now();
  w.world.RunFor(0.5f);
  // An offset of a single sample would leave 16 / 32768 of the ramp uncancelled, and the peak
  // would show it.
  EXPECT_EQ(w.heard().Peak(at, at + 0.5), 0.f) << "exact opposites cancel only when in step";
  EXPECT_EQ(a.timeSamples(), b.timeSamples());
}

TEST(AudioSourceLifetime, DestroyingTheSourceOrItsObjectSilencesIt) {
  struct Case {
    const char* name;
    bool wholeObject;
  };
  for (const Case& c : {Case{"object", true}, Case{"component", false}}) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    // The loop keeps this 0.25 s clip running, and the shot lasts 5 s, so both are still sounding
    // when the source is destroyed.
    auto& s = w.Source("s", Constant(0.5f, 0.25, "loop"));
    s.SetLoop(true);
    s.Play();
    auto shot = Constant(0.25f, 5.0, "long shot");
    s.PlayOneShot(shot);
    w.world.RunFor(0.5f);
    // The handle is taken while the source exists. After the step below `s` refers to a destroyed
    // component, and only the handle may be asked.
    auto handle = s.handle();
    if (c.wholeObject) {
      w.world->Destroy(s.object());
    } else {
      w.world->Destroy(s);
    }
    w.world.Step();
    EXPECT_TRUE(handle.IsNone());
    // Destruction happens at the end of the frame, after that frame's sound was committed; the
    // next frame is silent.
    const double silentFrom = w.now();
    w.world.RunFor(1.f);
    EXPECT_EQ(w.heard().Peak(silentFrom, w.now()), 0.f);
    // One stop for the source's own voice; Events leaves the one-shot's out.
    EXPECT_EQ(w.Events(Kind::Stop).size(), 1u);
  }
}

TEST(AudioSourceLifetime, DeactivatingOrDisablingStopsItAndADisabledSourceDoesNotPlay) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&, bool on)> set;
  };
  // Three ways to switch the source off: its own object, an object above it, and the component
  // alone. They must act alike.
  const Case cases[] = {
      {"object", [](AudioSource& s, bool on) { s.object().SetActive(on); }},
      {"parent", [](AudioSource& s, bool on) { s.object().parent()->SetActive(on); }},
      {"component", [](AudioSource& s, bool on) { s.SetEnabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    auto& parent = w.world.CreateObject("parent");
    // The source sits on a child so that the parent case has something to switch; the warning
    // below names it by its path, 'parent/s'.
    auto& s = parent.AddChild("s").AddComponent<AudioSource>();
    s.SetClip(Constant(0.5f, 2.0, "c"));
    auto shot = Constant(0.25f, 2.0, "shot");  // the caller keeps a one-shot's clip
    s.Play();
    s.PlayOneShot(shot);
    w.world.RunFor(0.5f);
    c.set(s, false);
    // Playback stops within the call, not at the next frame, and the position goes back to zero.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.f);
    const double offAt = w.now();
    w.world.RunFor(0.5f);
    EXPECT_EQ(w.heard().Peak(offAt, w.now()), 0.f);

    s.Play();
    s.PlayOneShot(s.clip());
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(w.world.log().Contains(engine::log::Level::Warning,
                                       "Cannot play a disabled audio source ('parent/s')"));
    // Commits a frame with the refused calls in it, so a start that slipped through would reach
    // the device.
    w.world.Step();

    c.set(s, true);  // coming back does not resume what was stopped
    w.world.RunFor(0.5f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(w.heard().Peak(offAt, w.now()), 0.f);
    // Only the two starts from before the switch: the refused Play and PlayOneShot added none.
    EXPECT_EQ(w.StartedClips(), (std::vector<std::string>{"c", "shot"}));
  }
}

TEST(AudioSourceLifetime, PlayOnAwakePlaysWhenBuiltAndWheneverEnabledAgain) {
  AudioWorld w;
  // Pointers, because the sources are made inside the block below and used after it.
  AudioSource* music = nullptr;
  AudioSource* click = nullptr;
  {
    // playOnAwake is written after AddComponent and still takes effect when this scope closes: the
    // music is playing before a frame has run.
    engine::World::BuildScope scope(w.world.world());
    auto& root = w.world.CreateObject("Activity");
    music = &root.AddChild("Music").AddComponent<AudioSource>();
    music->SetClip(Constant(0.5f, 1.0, "music"));
    music->SetLoop(true);
    music->playOnAwake = true;
    click = &root.AddChild("Button").AddComponent<AudioSource>();
    click->SetClip(Constant(0.5f, 0.1, "click"));
  }
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(click->isPlaying()) << "off unless asked";
  w.world.RunFor(0.5f);
  music->object().SetActive(false);
  w.world.Step();
  music->object().SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  // Being enabled again starts the music anew, so the position is zero and the device records a
  // second start.
  EXPECT_EQ(music->time(), 0.f);
  w.world.Step();
  EXPECT_EQ(w.StartedClips(), (std::vector<std::string>{"music", "music"}));
}

TEST(AudioSourceLifetime, SettingsHoldOnAnInactiveSourceAndApplyWhenItPlays) {
  AudioWorld w;
  auto& fx = w.world.CreateObject("fx");
  // Switched off before the component is added, so the source receives its settings while
  // inactive.
  fx.SetActive(false);
  auto& s = fx.AddComponent<AudioSource>();
  s.SetClip(Constant(0.5f, 1.0, "c"));
  s.SetVolume(0.5f);
  s.SetLoop(true);
  EXPECT_EQ(s.volume(), 0.5f);  // an activity records its effect sources' volumes, inactive ones too
  EXPECT_TRUE(s.loop());
  EXPECT_FALSE(s.isPlaying());
  fx.SetActive(true);
  s.Play();
  w.world.RunFor(1.5f);
  EXPECT_TRUE(s.isPlaying());
  // 1.5 s of a 1 s clip without a gap shows that the loop setting held, and 0.5 * 0.5 = 0.25 shows
  // the same for the volume.
  EXPECT_NEAR(w.Level(0.0, 1.5), 0.25f, 1e-6);
}

TEST(AudioSourceLifetime, ACopyTakesTheSettingsButNotThePlayback) {
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 1.0, "c"));
  s.SetVolume(0.25f);
  s.SetPitch(1.5f);
  s.SetLoop(true);
  s.SetMute(true);
  s.Play();
  w.world.RunFor(0.25f);
  auto& copy = *w.world->Instantiate(s.object()).GetComponent<AudioSource>();
  // Source and copy refer to the same clip object; the sound itself is not duplicated.
  EXPECT_EQ(copy.clip(), s.clip());
  EXPECT_EQ(copy.volume(), 0.25f);
  EXPECT_EQ(copy.pitch(), 1.5f);
  EXPECT_TRUE(copy.loop());
  EXPECT_TRUE(copy.mute());
  EXPECT_FALSE(copy.isPlaying());
  copy.Play();
  // Stopping the copy would silence the original too if they shared a voice.
  copy.Stop();
  EXPECT_TRUE(s.isPlaying()) << "the copy has a voice of its own";
}

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied into a string because the text getenv points to may change once
    // setenv is called.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      // A variable that was not set before is removed again, since one set to some value would not
      // be the same state.
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  // A copy would put the old value back a second time, at a moment of its own.
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(AudioDevices, ThePlatformOutputTakesOverFromTheNullDevice) {
  // Declared before the world, so it is destroyed after it and the variable holds for as long as
  // the world's audio exists.
  AudioDriver driver("dummy");
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 0.5, "c"));
  s.SetLoop(true);
  s.Play();
  w.world.Step();
  if (!w.audio.UseSdlDevice()) {
    GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  EXPECT_TRUE(w.audio.usingSdlDevice());
  // From here on the recording helpers of AudioWorld have no device to read.
  EXPECT_EQ(w.audio.nullDevice(), nullptr);
  // Asking again while the platform output is in use reports success too.
  EXPECT_TRUE(w.audio.UseSdlDevice());
  w.world.RunFrames(5);  // commits under the platform's lock while its thread mixes
  // The voice was started on the null device and goes on playing through the change.
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  w.world.Step();
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioDevices, WithoutAPlatformOutputTheGamePlaysOnWithoutKeepingTheSound) {
  // SDL knows no driver of this name, so opening the platform output fails.
  AudioDriver driver("no-such-driver");
  AudioWorld w;
  auto& s = w.Source("s", Constant(0.5f, 0.5, "c"));
  s.SetLoop(true);
  s.Play();
  w.world.Step();
  EXPECT_FALSE(w.audio.UseSdlDevice());
  // The game plays on in silence: a warning, not an error.
  EXPECT_EQ(w.world.log().Count(engine::log::Level::Error), 0);
  EXPECT_EQ(w.world.log().Count(engine::log::Level::Warning), 1);
  EXPECT_FALSE(w.audio.usingSdlDevice());
  // The failed attempt leaves a null device in place, which keeps time for the sources.
  ASSERT_NE(w.audio.nullDevice(), nullptr);
  w.world.RunFor(0.25f);
  EXPECT_TRUE(s.isPlaying());
  // Hours of play on this device must not grow by the mixed sound.
  EXPECT_GT(w.heard().Frames(), 0);
  // The frame count goes on while the mixed samples are no longer kept, not even those of the step
  // before the attempt.
  EXPECT_TRUE(w.heard().Output().empty());
}

}  // namespace

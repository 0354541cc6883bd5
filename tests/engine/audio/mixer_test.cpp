/*
 * Checks a mixer's output against values worked out by hand, often sample by sample. In most tests
 * a rig holds the mixer and a device: the test calls the mixer, lets the rig run frames, then
 * reads back recorded samples, logged events and the mixer's own queries. Changes to a voice are
 * heard from the next commit, which a rig frame brings, so a test that changes something midway
 * notes the device clock or frame count first and measures from there. Times and frame indexes
 * count from the start of the rig's run, so changing the length of one run shifts the numbers
 * expected after it.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/engine/audio/audio_rig.h"

namespace {

using audio_test::AudioClip;
using audio_test::AudioRig;
using audio_test::Constant;
using audio_test::kFrame;
using audio_test::kRate;
using audio_test::Mixer;
using audio_test::Ramp;
using audio_test::RampValue;
using audio_test::VoiceEvent;
using audio_test::VoiceId;
using Kind = VoiceEvent::Kind;

// Turns a count of default rig frames into an output position, for example 36 frames give 36 × 735
// = 26460, which is 0.6 s.
constexpr std::int64_t kFramesPerFrame = 735;  // 44100 / 60

// The clip sample a voice at this pitch, started at frame 0, plays at output frame k.
float PitchedSample(const AudioClip& clip, std::int64_t k, double pitch) {
  // The position is one multiplication in double, not a running sum, so no rounding error builds
  // up over a long clip. At pitch 0.5, k = 777 gives 388.5, halfway between clip samples 388 and
  // 389.
  const double at = static_cast<double>(k) * pitch;
  const auto i0 = static_cast<std::int64_t>(at);
  const auto frac = static_cast<float>(at - static_cast<double>(i0));
  const float a = clip.SampleAt(i0, 0);
  // At pitch 0.5 a clip of 22050 samples reaches 22049.5 on its last output frame; the neighbour
  // 22050 does not exist, so both ends of the blend are sample 22049.
  const float b = clip.SampleAt(std::min(i0 + 1, clip.Samples() - 1), 0);  // the last one holds
  return a + (b - a) * frac;
}

TEST(MixerLevels, OneShotAndLoopingSourceAtKnownVolumes) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto loopClip = Constant(0.5f, 0.1, "loop");
  auto shotClip = Constant(0.25f, 0.2, "shot");
  const VoiceId music = m.CreateVoice();
  const VoiceId fx = m.CreateVoice();
  m.SetMasterVolume(0.8f);
  m.SetClip(music, loopClip);
  m.SetLoop(music, true);
  m.SetVolume(music, 0.5f);
  m.Play(music);
  rig.RunFor(0.5);
  m.PlayOneShot(fx, shotClip, 0.5f);
  rig.RunFor(0.5);

  // music: 0.5 × 0.5 × 0.8; the one-shot adds 0.25 × 1 × 0.8 × 0.5 for 0.2 s.
  EXPECT_NEAR(rig.device.Peak(0.0, 0.5), 0.2f, 1e-6);
  // For a constant signal the peak and the RMS are equal: the peak shows that no sample is too
  // loud, the RMS that none is missing.
  EXPECT_NEAR(rig.device.Rms(0.0, 0.5), 0.2f, 1e-6);
  EXPECT_NEAR(rig.device.Rms(0.5, 0.7), 0.3f, 1e-6);
  EXPECT_NEAR(rig.device.Rms(0.7, 1.0), 0.2f, 1e-6);
  EXPECT_TRUE(m.IsPlaying(music));  // a 0.1 s clip heard for a whole second: it loops
  EXPECT_FALSE(m.IsPlaying(fx));    // a one-shot is not the source's own playback
  EXPECT_EQ(m.Clip(fx), nullptr);

  const auto starts = rig.EventsOf(Kind::Start);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].clipName, "loop");
  EXPECT_EQ(starts[0].frame, 0);
  EXPECT_FALSE(starts[0].oneShot);
  // An event's volume is the gain without the clip's own level: 0.5 × 0.8 here, and 1 × 0.8 × 0.5
  // for the one-shot below.
  EXPECT_NEAR(starts[0].volume, 0.4f, 1e-6);
  EXPECT_EQ(starts[1].clipName, "shot");
  EXPECT_TRUE(starts[1].oneShot);
  EXPECT_DOUBLE_EQ(starts[1].Seconds(), 0.5);
  EXPECT_NEAR(starts[1].volume, 0.4f, 1e-6);
  const auto ends = rig.EventsOf(Kind::End);
  // The music wraps several times in this second, yet a wrap is not an end, so the one-shot's is
  // the single End event.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].clipName, "shot");
  EXPECT_EQ(ends[0].frame, 22050 + 8820);
}

TEST(MixerLevels, OutputIsVoiceVolumeTimesMasterVolume) {
  // The expected level is 0.5, the clip's constant, times the volume limited to 1, times the
  // master, and times the scale for one-shots; the scale is not used in the other cases. For
  // "one-shot scale" that is 0.5 × 0.5 × 1 × 0.5 = 0.125.
  struct Case {
    const char* name;
    float volume;
    float master;
    bool mute;
    bool oneShot;
    float scale;
    float heard;
  };
  const Case cases[] = {
      {"full", 1.f, 1.f, false, false, 1.f, 0.5f},
      {"half volume", 0.5f, 1.f, false, false, 1.f, 0.25f},
      {"half master", 1.f, 0.5f, false, false, 1.f, 0.25f},
      {"both halved", 0.5f, 0.5f, false, false, 1.f, 0.125f},
      {"master off", 1.f, 0.f, false, false, 1.f, 0.f},
      {"muted", 1.f, 1.f, true, false, 1.f, 0.f},
      {"volume above 1 is 1", 4.f, 1.f, false, false, 1.f, 0.5f},
      {"one-shot scale", 0.5f, 1.f, false, true, 0.5f, 0.125f},
      {"muted one-shot", 1.f, 1.f, true, true, 1.f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    auto clip = Constant(0.5f, 0.5, "tone");
    const VoiceId v = rig.mixer.CreateVoice();
    rig.mixer.SetVolume(v, c.volume);
    rig.mixer.SetMasterVolume(c.master);
    rig.mixer.SetMute(v, c.mute);
    if (c.oneShot) {
      rig.mixer.PlayOneShot(v, clip, c.scale);
    } else {
      rig.mixer.SetClip(v, clip);
      rig.mixer.Play(v);
    }
    // Shorter than the 0.5 s clip, so the level must hold over the whole window and no ending
    // lowers the RMS.
    rig.RunFor(0.2);
    EXPECT_NEAR(rig.device.Rms(0.0, 0.2), c.heard, 1e-6);
    EXPECT_NEAR(rig.device.Peak(0.0, 0.2), c.heard, 1e-6);
  }
}

TEST(MixerPitch, PitchScalesTheRateAndTheDuration) {
  struct Case {
    float pitch;
    // The clip's 22050 samples divided by the pitch: 22050 / 3 = 7350.
    std::int64_t endFrame;
  };
  // A 0.5 s clip: pitch 2 halves the duration, 0.5 doubles it.
  const Case cases[] = {{0.5f, 44100}, {1.f, 22050}, {2.f, 11025}, {3.f, 7350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioRig rig;
    auto clip = Ramp(0.5, "ramp");
    const VoiceId v = rig.mixer.CreateVoice();
    rig.mixer.SetClip(v, clip);
    rig.mixer.SetPitch(v, c.pitch);
    rig.mixer.Play(v);
    rig.RunFor(0.1);
    // Time is a position in the clip, not time elapsed: after 0.1 s at pitch 2 it reads 0.2.
    EXPECT_NEAR(rig.mixer.Time(v), 0.1f * c.pitch, 1e-5);
    // The run comes to 1.6 s in all, past the slowest case, which ends at 1.0 s.
    rig.RunFor(1.5);

    const auto ends = rig.EventsOf(Kind::End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].frame, c.endFrame);
    EXPECT_FALSE(rig.mixer.IsPlaying(v));
    // The first and last frames catch a voice that starts late or is cut short; at pitch 0.5 the
    // last one also reaches the held final sample.
    for (std::int64_t k : {std::int64_t{0}, std::int64_t{1}, std::int64_t{777}, c.endFrame - 1}) {
      EXPECT_NEAR(rig.device.Sample(k, 0), PitchedSample(*clip, k, c.pitch), 1e-6) << "frame " << k;
    }
    EXPECT_EQ(rig.device.Peak(static_cast<double>(c.endFrame) / kRate, 1.6), 0.f);
  }
}

TEST(MixerSync, VoicesStartedInOneFrameStayOnTheSameSample) {
  // Each pair plays a clip and its exact negative: in step they cancel to silence, while a
  // single sample of drift between them is heard.
  const double dts[] = {1.0 / 60, 1.0 / 45, 0.0123, 1.0 / 30};
  auto run = [&](bool lateVoice) {
    AudioRig rig;
    auto up = Ramp(1.0, "up");
    auto down = Ramp(1.0, "down", -1.f);
    VoiceId voices[4];
    for (int i = 0; i < 4; ++i) {
      voices[i] = rig.mixer.CreateVoice();
      rig.mixer.SetClip(voices[i], i % 2 == 0 ? up : down);
      // Voices 0 and 1 cancel at half volume and voices 2 and 3 at full volume, so each pair has
      // to stay in step by itself.
      rig.mixer.SetVolume(voices[i], i < 2 ? 0.5f : 1.f);
      // A fractional pitch puts positions between samples, so the blended values must match as
      // well as the whole positions.
      rig.mixer.SetPitch(voices[i], 1.37f);
      // The 240 frames last about 5 s and the clip 1 s, so the voices have to stay together across
      // many wraps.
      rig.mixer.SetLoop(voices[i], true);
      if (!lateVoice || i != 3) {
        rig.mixer.Play(voices[i]);
      }
    }
    for (int frame = 0; frame < 240; ++frame) {
      // The counter-check: voice 3 starts one frame, 735 samples, behind its opposite, which shows
      // that the peak does rise when a pair is out of step.
      if (lateVoice && frame == 1) {
        rig.mixer.Play(voices[3]);
      }
      // Pausing all four and resuming them ten frames later must leave every voice where it was
      // relative to the others.
      if (frame == 120) {
        for (VoiceId v : voices) {
          rig.mixer.Pause(v);
        }
      }
      if (frame == 130) {
        for (VoiceId v : voices) {
          rig.mixer.Play(v);
        }
      }
      rig.Frame(dts[frame % 4]);
      // In the late run voice 3 is meant to be at another position, so equal times are required
      // only of the run in step.
      if (!lateVoice) {
        for (VoiceId v : voices) {
          EXPECT_EQ(rig.mixer.Time(v), rig.mixer.Time(voices[0]));
        }
      }
    }
    return rig.device.Peak(0.0, rig.device.Clock());
  };
  EXPECT_EQ(run(false), 0.f);
  EXPECT_GT(run(true), 0.f);
}

TEST(MixerSync, BlockSizesDoNotChangeTheMix) {
  auto build = [](Mixer& m, const std::shared_ptr<AudioClip>& a, const std::shared_ptr<AudioClip>& b) {
    const VoiceId slow = m.CreateVoice();
    m.SetClip(slow, a);
    m.SetPitch(slow, 0.73f);
    m.SetLoop(slow, true);
    m.Play(slow);
    const VoiceId plain = m.CreateVoice();
    m.SetClip(plain, b);
    m.SetLoop(plain, true);
    m.Play(plain);
    m.PlayOneShot(plain, a, 0.5f);
    // There is no rig here, so the changes have to be committed by hand before Mix can play them.
    m.Commit();
  };
  auto a = Ramp(0.05, "a");
  auto b = Ramp(0.03, "b", -1.f);
  // Long enough for many wraps: the 0.03 s clip has 1323 samples and wraps 15 times, the slowed
  // 0.05 s one 6 times, and the one-shot ends at frame 2205.
  constexpr std::size_t kFrames = 20000;
  Mixer whole;
  build(whole, a, b);
  std::vector<float> expected(kFrames * Mixer::kChannels);
  whole.Mix(expected.data(), static_cast<int>(kFrames));

  // With 1024 the one-shot's end at 2205 falls inside the third block; 7 and 4097 do not divide
  // 20000, so their last block is a short one.
  for (int block : {1, 7, 1024, 4097}) {
    SCOPED_TRACE(block);
    Mixer split;
    build(split, a, b);
    std::vector<float> got(kFrames * Mixer::kChannels);
    for (std::size_t at = 0; at < kFrames; at += static_cast<std::size_t>(block)) {
      split.Mix(got.data() + at * Mixer::kChannels,
                static_cast<int>(std::min<std::size_t>(block, kFrames - at)));
    }
    // Compared exactly, not within a tolerance: a position that depended on where blocks begin
    // would show up as a slightly different float.
    EXPECT_EQ(got, expected);
  }
}

TEST(MixerPlayback, AClipThatDoesNotLoopEndsStoppedAtPositionZero) {
  AudioRig rig;
  auto clip = Ramp(0.5, "word");
  const VoiceId v = rig.mixer.CreateVoice();
  rig.mixer.SetClip(v, clip);
  rig.mixer.Play(v);
  rig.RunFor(0.4);
  EXPECT_TRUE(rig.mixer.IsPlaying(v));
  EXPECT_FLOAT_EQ(rig.mixer.Time(v), 0.4f);
  EXPECT_NEAR(clip->Length() - rig.mixer.Time(v), 0.1f, 1e-6);  // what is left to wait for

  rig.RunFor(0.2);
  EXPECT_FALSE(rig.mixer.IsPlaying(v));
  EXPECT_EQ(rig.mixer.Time(v), 0.f);
  const auto ends = rig.EventsOf(Kind::End);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, 22050);
  // The clip's last sample is heard in full, and silence starts on the very next one.
  EXPECT_EQ(rig.device.Sample(22049, 0), RampValue(22049));
  EXPECT_EQ(rig.device.Peak(0.5, 0.6), 0.f);

  // The next play starts from the beginning.
  rig.mixer.Play(v);
  rig.Frame();
  // The clip had 0.4 s and then 0.2 s of run time, 36 frames, so this is the first sample of the
  // new play.
  EXPECT_EQ(rig.device.Sample(36 * kFramesPerFrame, 0), RampValue(0));
  EXPECT_FLOAT_EQ(rig.mixer.Time(v), 735.f / kRate);
}

TEST(MixerPlayback, PauseThenPlayResumesFromThePosition) {
  AudioRig rig;
  auto clip = Ramp(2.0, "song");
  const VoiceId v = rig.mixer.CreateVoice();
  rig.mixer.SetClip(v, clip);
  rig.mixer.Play(v);
  rig.RunFor(0.5);
  rig.mixer.Pause(v);
  rig.RunFor(0.5);
  EXPECT_FALSE(rig.mixer.IsPlaying(v));
  EXPECT_FLOAT_EQ(rig.mixer.Time(v), 0.5f);
  EXPECT_EQ(rig.device.Peak(0.5, 1.0), 0.f);

  rig.mixer.Play(v);
  rig.RunFor(2.0);
  // Output frame 44100 carries clip sample 22050: half a second was played and the pause used up
  // the other half without moving the position.
  EXPECT_EQ(rig.device.Sample(44100, 0), RampValue(22050));
  const auto ends = rig.EventsOf(Kind::End);
  ASSERT_EQ(ends.size(), 1u);
  // After resuming at 44100, the remaining 66150 samples bring the end to frame 110250.
  EXPECT_EQ(ends[0].frame, 44100 + (88200 - 22050));
  ASSERT_EQ(rig.EventsOf(Kind::Pause).size(), 1u);
  ASSERT_EQ(rig.EventsOf(Kind::Resume).size(), 1u);
  EXPECT_EQ(rig.EventsOf(Kind::Pause)[0].frame, 22050);
  EXPECT_EQ(rig.EventsOf(Kind::Resume)[0].frame, 44100);
}

TEST(MixerPlayback, PlayRestartsStopRewindsAndTimeMoves) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto clip = Ramp(2.0, "song");
  const VoiceId v = m.CreateVoice();
  m.SetClip(v, clip);
  m.Play(v);
  rig.RunFor(0.3);

  m.Play(v);  // already playing: from the start again
  // Read before the frame runs, this is the index of the first sample that frame will produce.
  std::int64_t at = rig.device.Frames();
  rig.Frame();
  EXPECT_EQ(rig.device.Sample(at, 0), RampValue(0));
  EXPECT_FLOAT_EQ(m.Time(v), 735.f / kRate);
  EXPECT_EQ(rig.EventsOf(Kind::Start).size(), 2u);

  m.Stop(v);
  at = rig.device.Frames();
  rig.Frame();
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_EQ(m.Time(v), 0.f);
  EXPECT_EQ(rig.device.Peak(static_cast<double>(at) / kRate, rig.device.Clock()), 0.f);
  // One Stop event in total, so restarting a playing voice above logged a second Start but no
  // Stop.
  EXPECT_EQ(rig.EventsOf(Kind::Stop).size(), 1u);

  m.SetTime(v, 1.0f);  // before playing: the play starts there
  EXPECT_FLOAT_EQ(m.Time(v), 1.0f);
  m.Play(v);
  at = rig.device.Frames();
  rig.Frame();
  EXPECT_EQ(rig.device.Sample(at, 0), RampValue(44100));

  m.SetTime(v, 0.25f);  // while playing: it goes on from there
  at = rig.device.Frames();
  rig.Frame();
  EXPECT_EQ(rig.device.Sample(at, 0), RampValue(11025));

  // The time is limited to the clip, 0 to 2.0 s, and the limited value can be read back at once,
  // before a frame runs.
  m.SetTime(v, -3.f);
  EXPECT_EQ(m.Time(v), 0.f);
  m.SetTime(v, 99.f);
  EXPECT_FLOAT_EQ(m.Time(v), 2.0f);
  rig.Frame();
  EXPECT_FALSE(m.IsPlaying(v));  // set to the end: it has ended
  EXPECT_EQ(m.Time(v), 0.f);
}

TEST(MixerLoop, LoopSwitchedWhilePlaying) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto clip = Ramp(0.2, "bar");  // 8820 frames
  const VoiceId v = m.CreateVoice();
  m.SetClip(v, clip);
  m.SetLoop(v, true);
  m.Play(v);
  int wraps = 0;
  float previous = 0.f;
  for (int i = 0; i < 30; ++i) {
    rig.Frame();
    // A frame moves 735 samples and a pass is 8820, so at most one wrap fits between two readings
    // and none is missed.
    if (m.Time(v) < previous) {
      ++wraps;  // how callers see a wrap: the position went back
    }
    previous = m.Time(v);
  }
  // 30 frames are 22050 samples, or 2.5 passes of 8820: two wraps, then half a pass, which is the
  // 0.1 s checked next.
  EXPECT_EQ(wraps, 2);
  EXPECT_FLOAT_EQ(m.Time(v), 0.1f);

  m.SetLoop(v, false);  // the pass under way is the last
  rig.RunFor(0.3);
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_EQ(m.Time(v), 0.f);
  const auto ends = rig.EventsOf(Kind::End);
  ASSERT_EQ(ends.size(), 1u);
  // Looping was turned off halfway through the third pass, so 4410 samples were left, and the end
  // falls at 3 × 8820 = 26460.
  EXPECT_EQ(ends[0].frame, 22050 + 4410);

  m.SetLoop(v, true);
  m.Play(v);
  rig.RunFor(0.5);
  EXPECT_TRUE(m.IsPlaying(v));
}

TEST(MixerFrame, OnlyTheFinalStateOfAFrameIsHeard) {
  using Act = std::function<void(Mixer&, VoiceId, const std::shared_ptr<AudioClip>&,
                                 const std::shared_ptr<AudioClip>&)>;
  // Each case makes several calls with no frame between them; heard is the peak that follows,
  // starts the number of Start events, and playing the state at the end.
  struct Case {
    const char* name;
    bool playingBefore;
    Act act;
    float heard;
    int starts;
    bool playing;
  };
  const Case cases[] = {
      {"play then replace the clip", false,
       [](Mixer& m, VoiceId v, auto& a, auto& b) {
         m.SetClip(v, a);
         m.Play(v);
         // Setting a clip cancels the play requested just before it, so there is neither sound nor
         // a Start event; the last case shows that a Play after SetClip does start.
         m.SetClip(v, b);
       },
       0.f, 0, false},
      {"volume 0 then play", false,
       [](Mixer& m, VoiceId v, auto& a, auto&) {
         m.SetClip(v, a);
         // Silent but started: a volume of 0 does not keep a voice from playing, so Start is still
         // logged, while the full volume it had before must not leak into the first samples.
         m.SetVolume(v, 0.f);
         m.Play(v);
       },
       0.f, 1, true},
      {"volume 0 then play again while playing", true,
       [](Mixer& m, VoiceId v, auto&, auto&) {
         m.SetVolume(v, 0.f);
         m.Play(v);
       },
       0.f, 1, true},
      {"mute then play", false,
       [](Mixer& m, VoiceId v, auto& a, auto&) {
         m.SetClip(v, a);
         m.SetMute(v, true);
         m.Play(v);
       },
       0.f, 1, true},
      {"play then stop", false,
       [](Mixer& m, VoiceId v, auto& a, auto&) {
         m.SetClip(v, a);
         m.Play(v);
         m.Stop(v);
       },
       0.f, 0, false},
      {"one-shot then stop", false,
       [](Mixer& m, VoiceId v, auto& a, auto&) {
         m.PlayOneShot(v, a);
         m.Stop(v);
       },
       0.f, 0, false},
      {"stop then play", true,
       [](Mixer& m, VoiceId v, auto&, auto&) {
         // Both calls fall in one frame and amount to a restart, with one Start event and the clip
         // at its full 0.5.
         m.Stop(v);
         m.Play(v);
       },
       0.5f, 1, true},
      {"replace the clip then play", true,
       [](Mixer& m, VoiceId v, auto&, auto& b) {
         m.SetClip(v, b);
         m.Play(v);
       },
       0.25f, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    auto a = Constant(0.5f, 1.0, "a");
    auto b = Constant(0.25f, 1.0, "b");
    const VoiceId v = rig.mixer.CreateVoice();
    if (c.playingBefore) {
      rig.mixer.SetClip(v, a);
      rig.mixer.Play(v);
      rig.RunFor(0.1);
      // Drops what the setup recorded, so its Start event is not counted with those of the calls
      // under test. The clock keeps running, hence the start time read next.
      rig.device.Clear();
    }
    const double from = rig.device.Clock();
    c.act(rig.mixer, v, a, b);
    rig.RunFor(0.1);
    EXPECT_NEAR(rig.device.Peak(from, rig.device.Clock()), c.heard, 1e-6);
    EXPECT_EQ(static_cast<int>(rig.EventsOf(Kind::Start).size()), c.starts);
    EXPECT_EQ(rig.mixer.IsPlaying(v), c.playing);
    EXPECT_TRUE(rig.EventsOf(Kind::Pause).empty());
  }
}

TEST(MixerOneShots, OverlapAndFollowTheirSource) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto music = Constant(0.5f, 1.0, "music");
  auto shot = Constant(0.25f, 0.3, "shot");
  const VoiceId v = m.CreateVoice();
  m.SetClip(v, music);
  m.PlayOneShot(v, shot);
  rig.RunFor(0.1);
  m.PlayOneShot(v, shot);
  rig.RunFor(0.5);
  EXPECT_NEAR(rig.device.Rms(0.0, 0.1), 0.25f, 1e-6);
  // The first shot lasts from 0 to 0.3 s and the second from 0.1 to 0.4 s, so both sound here: 2 ×
  // 0.25.
  EXPECT_NEAR(rig.device.Rms(0.1, 0.3), 0.5f, 1e-6);
  EXPECT_NEAR(rig.device.Rms(0.3, 0.4), 0.25f, 1e-6);
  EXPECT_EQ(rig.device.Peak(0.4, 0.6), 0.f);
  EXPECT_EQ(m.Clip(v), music);  // the source's own clip is untouched
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_EQ(m.Time(v), 0.f);

  // Pause holds them, Play resumes them, volume applies to them, Stop ends them.
  rig.device.Clear();
  const VoiceId fx = m.CreateVoice();
  m.PlayOneShot(fx, shot);
  rig.RunFor(0.1);  // 0.6 .. 0.7
  m.Pause(fx);
  rig.RunFor(0.2);  // 0.7 .. 0.9
  // This voice has no clip of its own, so Play has just the held one-shot to resume.
  m.Play(fx);
  m.SetVolume(fx, 0.5f);
  rig.RunFor(0.1);  // 0.9 .. 1.0
  // The 0.3 s shot has been heard for 0.2 s, so the silence that follows comes from Stop and not
  // from reaching the end.
  m.Stop(fx);
  rig.RunFor(0.1);  // 1.0 .. 1.1
  EXPECT_NEAR(rig.device.Rms(0.6, 0.7), 0.25f, 1e-6);
  EXPECT_EQ(rig.device.Peak(0.7, 0.9), 0.f);
  EXPECT_NEAR(rig.device.Rms(0.9, 1.0), 0.125f, 1e-6);
  EXPECT_EQ(rig.device.Peak(1.0, 1.1), 0.f);
  const auto stops = rig.EventsOf(Kind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_TRUE(stops[0].oneShot);
  EXPECT_EQ(stops[0].clipName, "shot");
  EXPECT_DOUBLE_EQ(stops[0].Seconds(), 1.0);
}

TEST(MixerLifetime, ADestroyedClipStopsItsVoicesSafely) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto clip = Ramp(1.0, "voice");
  const VoiceId a = m.CreateVoice();
  const VoiceId b = m.CreateVoice();
  m.SetClip(a, clip);
  m.Play(a);
  m.PlayOneShot(b, clip);
  rig.RunFor(0.2);

  std::weak_ptr<AudioClip> watch = clip;
  clip.reset();  // the owner destroys its clip while both still play it
  // The weak pointer expires at once, so neither the playing voice nor the one-shot keeps the clip
  // object alive.
  EXPECT_TRUE(watch.expired());
  rig.device.Advance(kFrame);  // mixing before the next commit reads samples still held
  // Taken after the uncommitted mix, which may still sound; silence is required from the next
  // commit on.
  const double from = rig.device.Clock();
  rig.Frame();
  rig.RunFor(0.1);

  EXPECT_FALSE(m.IsPlaying(a));
  EXPECT_EQ(m.Clip(a), nullptr);
  EXPECT_EQ(m.Time(a), 0.f);
  EXPECT_EQ(rig.device.Peak(from, rig.device.Clock()), 0.f);
  const auto stops = rig.EventsOf(Kind::Stop);
  // One for the voice's own playback and one for the one-shot on the other voice.
  ASSERT_EQ(stops.size(), 2u);
  for (const VoiceEvent& stop : stops) {
    EXPECT_EQ(stop.clipName, "voice");
  }
  m.Play(a);  // nothing left to play
  rig.Frame();
  EXPECT_FALSE(m.IsPlaying(a));
}

TEST(MixerLifetime, AStaleVoiceIdReachesNothing) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto clip = Constant(0.5f, 1.0, "tone");
  const VoiceId old = m.CreateVoice();
  m.SetClip(old, clip);
  m.Play(old);
  rig.Frame();
  m.DestroyVoice(old);
  EXPECT_FALSE(m.IsValid(old));
  EXPECT_FALSE(m.IsPlaying(old));

  // Destroyed and created in one frame: the old one falls silent, the new one sounds alone.
  const VoiceId fresh = m.CreateVoice();
  m.SetClip(fresh, clip);
  m.SetVolume(fresh, 0.5f);
  m.Play(fresh);
  const double from = rig.device.Clock();
  rig.RunFor(0.1);
  // The new voice alone gives 0.5 × 0.5 = 0.25; had the destroyed one gone on, the peak would be
  // 0.75.
  EXPECT_NEAR(rig.device.Peak(from, rig.device.Clock()), 0.25f, 1e-6);
  ASSERT_EQ(rig.EventsOf(Kind::Stop).size(), 1u);
  EXPECT_EQ(rig.EventsOf(Kind::Stop)[0].voice, old);

  // Once the slot is reused, the old id still reaches nothing.
  const VoiceId reused = m.CreateVoice();
  // The slot comes back with a new generation, and that difference is what lets the mixer tell the
  // old id from the new one.
  EXPECT_EQ(reused.index, old.index);
  EXPECT_NE(reused.generation, old.generation);
  m.SetClip(reused, clip);
  m.Play(reused);
  // These calls use the old id while the slot belongs to another voice; if the generation were
  // ignored, they would stop it, silence it or add a one-shot to it.
  m.Stop(old);
  m.SetVolume(old, 0.f);
  m.PlayOneShot(old, clip);
  rig.Frame();
  EXPECT_TRUE(m.IsPlaying(reused));
  EXPECT_EQ(m.Volume(reused), 1.f);
  // The earlier voice at 0.25 plus the one in the reused slot at 0.5; a one-shot let through by
  // the old id would raise the peak above 0.75.
  EXPECT_NEAR(rig.device.Peak(rig.device.Clock() - kFrame, rig.device.Clock()), 0.75f, 1e-6);
}

}  // namespace

TEST(MixerSounding, ListsWhatIsHeardNowWithPositionAndGain) {
  AudioRig rig;
  Mixer& m = rig.mixer;
  auto music = Constant(0.1f, 2.0, "music");
  auto word = Constant(0.1f, 1.0, "word");
  auto click = Constant(0.1f, 1.0, "click");
  auto done = Constant(0.1f, 0.1, "done");
  const VoiceId loud = m.CreateVoice();
  const VoiceId muted = m.CreateVoice();
  const VoiceId paused = m.CreateVoice();
  const VoiceId ended = m.CreateVoice();
  const VoiceId effects = m.CreateVoice();
  m.SetMasterVolume(0.5f);
  m.SetClip(loud, music);
  m.SetVolume(loud, 0.5f);
  m.SetClip(muted, word);
  m.SetMute(muted, true);
  m.SetClip(paused, word);
  m.SetClip(ended, done);
  for (VoiceId v : {loud, muted, paused, ended}) m.Play(v);
  m.PlayOneShot(effects, click, 0.5f);
  m.PlayOneShot(paused, click);  // held by its voice's pause below
  // Long enough for the 0.1 s clip to finish, so its voice must be missing from the list.
  rig.RunFor(0.5);
  m.Pause(paused);
  rig.Frame();
  // A change made since the last commit is not heard yet.
  m.Stop(loud);

  struct Heard {
    std::string name;
    bool oneShot;
    double seconds;
    float gain;
  };
  // A muted voice is listed with gain 0, while paused and ended ones are left out. The gain
  // excludes the clip's level of 0.1: the music has 0.5 × 0.5 and the click 1 × 0.5 × 0.5, both
  // 0.25.
  const std::vector<Heard> expected{
      {"music", false, 0.5 + kFrame, 0.25f},
      {"word", false, 0.5 + kFrame, 0.f},
      {"click", true, 0.5 + kFrame, 0.25f},
  };
  const auto sounding = m.Sounding();
  // The sizes must match before the loop, which indexes both lists together.
  ASSERT_EQ(sounding.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(sounding[i].clipName, expected[i].name);
    EXPECT_EQ(sounding[i].oneShot, expected[i].oneShot);
    EXPECT_NEAR(sounding[i].seconds, expected[i].seconds, 1.0 / kRate);
    EXPECT_FLOAT_EQ(sounding[i].gain, expected[i].gain);
  }
  EXPECT_EQ(sounding[0].voice, loud);
  EXPECT_EQ(sounding[2].voice, effects);
  // This frame commits the earlier Stop, leaving the muted word and the click.
  rig.Frame();
  EXPECT_EQ(m.Sounding().size(), 2u) << "the stopped voice is gone once committed";
}

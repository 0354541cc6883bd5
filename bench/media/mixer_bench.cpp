// Mixing cost: 32 looping sources for one second of audio, committed once per 60 Hz game frame
// and mixed in frame-sized blocks as the null device does; "audio_s/s" is seconds of sound mixed
// per second of CPU.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace {

constexpr int kSources = 32;
constexpr int kGameFrames = 60;
constexpr int kFramesPerGameFrame = engine::Mixer::kFrequency / kGameFrames;

std::shared_ptr<engine::AudioClip> Tone(int index, int channels) {
  const int frames = engine::AudioClip::kFrequency * 3 / 2 + index * 101;
  std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  const double hz = 220.0 + 15.0 * index;
  for (std::size_t i = 0; i < samples.size() / static_cast<std::size_t>(channels); ++i) {
    const auto v =
        static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / 44100.0));
    for (std::size_t c = 0; c < static_cast<std::size_t>(channels); ++c) {
      samples[i * static_cast<std::size_t>(channels) + c] = v;
    }
  }
  return engine::AudioClip::FromSamples(samples, channels, engine::AudioClip::kFrequency, "tone");
}

// Arguments: 0 = every source at pitch 1, 1 = pitches spread over 0.8 .. 1.2.
void BM_Mix32SourcesOneSecond(benchmark::State& state) {
  const bool pitched = state.range(0) != 0;
  engine::Mixer mixer;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (int i = 0; i < kSources; ++i) {
    clips.push_back(Tone(i, i % 4 == 0 ? 2 : 1));  // a quarter of them stereo music
    const engine::VoiceId voice = mixer.CreateVoice();
    mixer.SetClip(voice, clips.back());
    mixer.SetLoop(voice, true);
    mixer.SetVolume(voice, 1.f / kSources);
    if (pitched) {
      mixer.SetPitch(voice, 0.8f + 0.4f * static_cast<float>(i) / (kSources - 1));
    }
    mixer.Play(voice);
  }
  std::vector<float> out(static_cast<std::size_t>(kFramesPerGameFrame * engine::Mixer::kChannels));
  for (auto _ : state) {
    for (int frame = 0; frame < kGameFrames; ++frame) {
      mixer.Commit();
      mixer.Mix(out.data(), kFramesPerGameFrame);
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
  state.counters["audio_s/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32SourcesOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

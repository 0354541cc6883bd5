// The MP3 decoder on any bytes: it ends, and a clip it gives has whole frames of one or two channels.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  const std::shared_ptr<engine::AudioClip> clip =
      engine::AudioClip::FromMp3(std::span<const std::uint8_t>(data, size), "fuzzed");
  if (!clip) {
    if (quiet.Entries().empty()) fuzz::Broken("a refused clip is not logged");
    return 0;
  }
  const auto& pcm = *clip->Pcm();
  if (pcm.channels != 1 && pcm.channels != 2) fuzz::Broken("a clip of neither one nor two channels");
  if (pcm.frames <= 0 || static_cast<std::size_t>(pcm.frames * pcm.channels) != pcm.samples.size())
    fuzz::Broken("a clip whose samples are not whole frames");
  (void)clip->SampleAt(pcm.frames - 1, 1);
  return 0;
}

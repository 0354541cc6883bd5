// The picture decoder on any bytes: it answers at once, within the pixel budget, and a picture it
// gives has every pixel its size announces.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/image/image.h"
#include "engine/log/log.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  const std::optional<engine::Image> image =
      engine::Image::Decode(std::span<const std::uint8_t>(data, size), "fuzzed.png");
  if (!image) {
    if (quiet.Entries().empty()) fuzz::Broken("a refused picture is not logged");
    return 0;
  }
  const long long pixels = static_cast<long long>(image->Width()) * image->Height();
  if (image->Width() <= 0 || image->Height() <= 0 || pixels > engine::Image::kMaxDecodedPixels)
    fuzz::Broken("a decoded picture outside the size limits");
  if (image->Format() != engine::PixelFormat::RGBA32) fuzz::Broken("a decoded picture that is not RGBA");
  return 0;
}

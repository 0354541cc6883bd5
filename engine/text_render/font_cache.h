#pragma once
// The fonts of a run, opened once per file and pixel size and kept until the cache goes, so
// that labels can share them by asking for the same path and size.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text_render/font.h"

namespace engine {

class FontCache {
 public:
  // The font, or null when it cannot be opened; the error is logged the first time only and
  // the failure is remembered, so a missing file is not tried again every frame. The pointer
  // stays valid as long as the cache.
  Font* Get(const std::string& path, int pixelSize);

 private:
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine

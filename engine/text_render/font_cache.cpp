/*
 * Looks a font up by path and pixel size, opening and storing it on the first request for that
 * pair.
 */
#include "engine/text_render/font_cache.h"

namespace engine {

Font* FontCache::Get(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
  return fonts_.emplace(std::move(key), Font::Open(path, pixelSize)).first->second.get();
}

}  // namespace engine

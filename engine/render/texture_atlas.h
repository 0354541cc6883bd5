#pragma once
// An atlas ready to draw: its pages made textures once, and its sprites found by name with their
// place in the page as pixels and as UV coordinates.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/atlas/atlas.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

struct SpriteFrame {
  TexturePtr texture;  // the page
  PixelRect rect;      // in the page; its size is the sprite's natural pixel size
  Rect uv;             // the same rectangle over 0..1 of the page, (0,0) at its top-left
  std::optional<SpriteBorder> border;
};

class TextureAtlas {
 public:
  // Takes the atlas apart: its pages become textures (named "<label>#<page>"), its table of
  // sprites is kept and the atlas itself is not, so the pixels are held once.
  explicit TextureAtlas(Atlas atlas);
  static std::shared_ptr<TextureAtlas> Load(const std::filesystem::path& folder);
  static std::shared_ptr<TextureAtlas> Create(Atlas atlas);

  const std::string& Label() const { return label_; }
  const std::vector<TexturePtr>& Pages() const { return pages_; }
  std::size_t Size() const { return sprites_.size(); }

  // None for a name the atlas lacks, with one warning for each such name however often it is
  // asked for (the atlas's own wording).
  std::optional<SpriteFrame> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  // All names, sorted as strings ("a10" before "a2").
  std::vector<std::string> Names() const;

 private:
  std::string label_;
  std::vector<TexturePtr> pages_;
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine

#pragma once
// Sprite atlases: every PNG under a folder, named by its path without ".png", packed into a few
// page pictures that the renderer uploads once; sprites are then found by name.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/image.h"

namespace engine {

// Widths of the edges that a 9-slice keeps unscaled, in the sprite's pixels.
struct SpriteBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct AtlasSprite {
  int page = 0;
  PixelRect rect;  // its place in the page; the size is the sprite's natural pixel size
  std::optional<SpriteBorder> border;
};

// One sprite to pack: its name, its picture, and its border if it has one.
struct AtlasSource {
  std::string name;
  Image image;
  std::optional<SpriteBorder> border;
};

class Atlas {
 public:
  static constexpr int kMaxPageSide = 2048;
  static constexpr int kPadding = 1;  // transparent pixels between sprites

  Atlas() = default;

  // Every "*.png" under `folder`, searched recursively; "selector/level/1.png" is the sprite
  // "selector/level/1". A file "<name>.border" beside a sprite holds its border as
  // "left top right bottom". Files that cannot be read are skipped with a warning; a missing
  // folder gives an empty atlas and an error.
  static Atlas Load(const std::filesystem::path& folder);

  // Packs pictures already in memory. `label` names the atlas in log lines. A repeated name
  // keeps the first picture and logs a warning.
  static Atlas Pack(std::vector<AtlasSource> sources, std::string label);

  const std::string& Label() const { return label_; }
  const std::vector<Image>& Pages() const { return pages_; }
  std::size_t Size() const { return sprites_.size(); }

  // None for a name the atlas lacks, with one warning for each such name however often it is
  // asked for, so a missing sprite drawn every frame does not flood the log.
  std::optional<AtlasSprite> Find(std::string_view name) const;
  bool Contains(std::string_view name) const;

  // All names, sorted as strings ("a10" before "a2").
  std::vector<std::string> Names() const;

 private:
  std::string label_;
  std::vector<Image> pages_;
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine

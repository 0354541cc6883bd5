/*
 * Splits an atlas into page textures and a sorted table of sprites, then answers lookups from
 * those alone. Find joins the two: a sprite's page index picks the texture, and that page's size
 * turns the pixel rectangle into UVs. Pages must stay in the atlas's order for those indices to
 * hold.
 */
#include "engine/render/texture_atlas.h"

#include <utility>

#include "engine/log/log.h"

namespace engine {

TextureAtlas::TextureAtlas(Atlas atlas) : label_(atlas.Label()) {
  for (const auto& name : atlas.Names()) {
    if (auto sprite = atlas.Find(name)) sprites_.emplace(name, *sprite);
  }
  const auto& pages = atlas.Pages();
  pages_.reserve(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages_.push_back(Texture::Create(pages[i], label_ + "#" + std::to_string(i)));
  }
}

std::shared_ptr<TextureAtlas> TextureAtlas::Load(const std::filesystem::path& folder) {
  return std::make_shared<TextureAtlas>(Atlas::Load(folder));
}

std::shared_ptr<TextureAtlas> TextureAtlas::Create(Atlas atlas) {
  return std::make_shared<TextureAtlas>(std::move(atlas));
}

std::optional<SpriteFrame> TextureAtlas::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) {
    // The insertion succeeds only for a name not seen before, so the set itself limits the warning
    // to one.
    if (reportedMissing_.insert(std::string(name)).second) {
      log::Warning("Atlas '" + label_ + "' has no sprite '" + std::string(name) + "'");
    }
    return std::nullopt;
  }
  const AtlasSprite& s = it->second;
  if (s.page < 0 || static_cast<std::size_t>(s.page) >= pages_.size()) return std::nullopt;
  const TexturePtr& page = pages_[static_cast<std::size_t>(s.page)];
  const auto w = static_cast<float>(page->width());
  const auto h = static_cast<float>(page->height());
  SpriteFrame frame{page, s.rect, {}, s.border};
  // A sprite at x 64, 32 wide, on a page 256 wide gets u 0.25 and a UV width of 0.125. A page of
  // no size skips the division.
  if (w > 0 && h > 0) {
    frame.uv = {static_cast<float>(s.rect.x) / w, static_cast<float>(s.rect.y) / h,
                static_cast<float>(s.rect.width) / w, static_cast<float>(s.rect.height) / h};
  }
  return frame;
}

std::vector<std::string> TextureAtlas::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace engine

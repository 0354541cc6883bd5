/*
 * Gathers sprite pictures onto shared pages and answers where each one lies. Load reads a folder
 * of PNG files with optional border files and hands them to Pack, which drops empty and repeated
 * sprites, sorts the rest, lays them out and copies their pixels. Layout is decided in full before
 * any page is created, so pages can be made just as large as their contents. Afterwards Find,
 * Contains and Names only look sprites up by name.
 */
#include "engine/atlas/atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <utility>

#include "engine/files/files.h"
#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A horizontal row of sprites. Its height is that of the first sprite placed on it, and nextX
// already includes the padding after the last one.
struct Shelf {
  int y = 0;
  int height = 0;
  int nextX = 0;
};

// nextY is where another shelf would start, padding included; width and height are the extent
// really used and become the page's size.
struct PageLayout {
  std::vector<Shelf> shelves;
  int nextY = 0;
  int width = 0;
  int height = 0;
  bool closed = false;  // a page made for one oversized sprite takes no other
};

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

// Shelf packing: sprites from tallest to shortest, each on the first shelf of any page with
// room, else on a new shelf, else on a new page.
std::vector<Placement> PackShelves(const std::vector<AtlasSource>& sources,
                                   const std::vector<std::size_t>& order, std::vector<PageLayout>& pages) {
  constexpr int kMax = Atlas::kMaxPageSide;
  constexpr int kPad = Atlas::kPadding;
  // Indexed like `sources`, not like `order`, so the caller can pair a placement with its sprite
  // directly.
  std::vector<Placement> placements(sources.size());
  for (std::size_t index : order) {
    const int w = sources[index].image.Width();
    const int h = sources[index].image.Height();
    Placement& at = placements[index];
    if (w > kMax || h > kMax) {
      log::Warning("Sprite '" + sources[index].name + "' is larger than " + std::to_string(kMax) +
                   " pixels and gets an atlas page of its own");
      pages.push_back(PageLayout{{}, 0, w, h, true});
      at = Placement{static_cast<int>(pages.size()) - 1, 0, 0};
      continue;
    }
    bool placed = false;
    // Each page is tried whole, first its shelves and then a new shelf below them, before the next
    // page is looked at.
    for (std::size_t p = 0; p < pages.size() && !placed; ++p) {
      PageLayout& page = pages[p];
      if (page.closed) continue;
      for (Shelf& shelf : page.shelves) {
        // Padding is not counted against the page edge, so a sprite may end exactly at kMax. Since
        // sprites come tallest first, later ones are never too tall for an existing shelf.
        if (h <= shelf.height && shelf.nextX + w <= kMax) {
          at = Placement{static_cast<int>(p), shelf.nextX, shelf.y};
          shelf.nextX += w + kPad;
          placed = true;
          break;
        }
      }
      if (!placed && page.nextY + h <= kMax) {
        page.shelves.push_back(Shelf{page.nextY, h, w + kPad});
        at = Placement{static_cast<int>(p), 0, page.nextY};
        page.nextY += h + kPad;
        placed = true;
      }
    }
    if (!placed) {
      // This cannot fail to fit, because larger sprites were dealt with above. Width and height
      // start at 0 and are raised just below.
      pages.push_back(PageLayout{{Shelf{0, h, w + kPad}}, h + kPad, 0, 0, false});
      at = Placement{static_cast<int>(pages.size()) - 1, 0, 0};
    }
    PageLayout& page = pages[static_cast<std::size_t>(at.page)];
    // Trailing padding is left out: sprites of 30x40 and 20x10 side by side give a page 50 + kPad
    // wide and 40 high.
    page.width = std::max(page.width, at.x + w);
    page.height = std::max(page.height, at.y + h);
  }
  return placements;
}

// An empty file gives an empty vector, not nullopt, so callers can tell it from one that could not
// be opened.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  Files::CountRead();
  return bytes;
}

// A missing border file is the ordinary case and passes silently; one that exists but cannot be
// used is logged, and the sprite goes without a border.
std::optional<SpriteBorder> ReadBorder(const fs::path& path, const Image& image) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
  std::istringstream in(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
  SpriteBorder border;
  std::string rest;
  const bool parsed =
      bytes && (in >> border.left >> border.top >> border.right >> border.bottom) && !(in >> rest);
  const bool fits = border.left >= 0 && border.top >= 0 && border.right >= 0 && border.bottom >= 0 &&
                    border.left + border.right <= image.Width() &&
                    border.top + border.bottom <= image.Height();
  if (!parsed || !fits) {
    log::Warning("Ignoring sprite border file '" + path.generic_string() +
                 "': it must hold four whole numbers \"left top right bottom\" that fit the sprite");
    return std::nullopt;
  }
  return border;
}

}  // namespace

Atlas Atlas::Pack(std::vector<AtlasSource> sources, std::string label) {
  Atlas atlas;
  atlas.label_ = std::move(label);

  std::set<std::string> seen;
  std::vector<AtlasSource> kept;
  kept.reserve(sources.size());
  for (AtlasSource& source : sources) {
    // Checked before the name is recorded, so an empty picture does not claim its name and a later
    // sprite with the same name is still kept.
    if (source.image.Empty()) {
      log::Warning("Atlas '" + atlas.label_ + "' skips sprite '" + source.name + "': its picture is empty");
      continue;
    }
    if (!seen.insert(source.name).second) {
      log::Warning("Atlas '" + atlas.label_ + "' has sprite '" + source.name + "' twice; the first is kept");
      continue;
    }
    kept.push_back(std::move(source));
  }

  // Sorted so that the same pictures always give the same pages, whatever order they came in.
  std::vector<std::size_t> order(kept.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Image& ia = kept[a].image;
    const Image& ib = kept[b].image;
    if (ia.Height() != ib.Height()) return ia.Height() > ib.Height();
    if (ia.Width() != ib.Width()) return ia.Width() > ib.Width();
    // Names are unique by now, so no two sprites compare equal and the unstable sort still has
    // just one possible result.
    return kept[a].name < kept[b].name;
  });

  std::vector<PageLayout> layouts;
  const std::vector<Placement> placements = PackShelves(kept, order, layouts);
  // Pages are made in layout order, which keeps each placement's page number a valid index into
  // pages_.
  for (const PageLayout& layout : layouts)
    atlas.pages_.emplace_back(layout.width, layout.height, PixelFormat::RGBA32);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Image& image = kept[i].image;
    const Placement& at = placements[i];
    atlas.pages_[static_cast<std::size_t>(at.page)].Blit(
        image, PixelRect{0, 0, image.Width(), image.Height()}, at.x, at.y);
    atlas.sprites_.emplace(
        std::move(kept[i].name),
        AtlasSprite{at.page, PixelRect{at.x, at.y, image.Width(), image.Height()}, kept[i].border});
  }
  return atlas;
}

// Always returns an atlas: a missing folder gives an empty one that still carries its label, and
// an unreadable picture costs only that sprite.
Atlas Atlas::Load(const std::filesystem::path& folder) {
  const std::string label = folder.generic_string();
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    log::Error("Atlas folder '" + label + "' does not exist");
    Atlas empty;
    empty.label_ = label;
    return empty;
  }
  std::vector<fs::path> files;
  // increment(error) is used because ++ would throw. An error ends the walk, and the files found
  // so far are still packed.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // A separate error code keeps one file's failed type check from ending the walk. The extension
    // must match exactly, so ".PNG" is not picked up.
    if (it->path().extension() == ".png" && it->is_regular_file(typeError)) files.push_back(it->path());
  }
  if (error) log::Warning("Atlas folder '" + label + "' could not be listed whole: " + error.message());
  // Directory order is unspecified; sorting makes the order of sources and warnings repeatable.
  std::sort(files.begin(), files.end());

  std::vector<AtlasSource> sources;
  for (const fs::path& file : files) {
    // The name is the path inside the folder with forward slashes and no extension:
    // "ui/button.png" becomes "ui/button". The walk took only ".png" files, so there are always
    // four characters to cut.
    std::string name = file.lexically_relative(folder).generic_string();
    name.resize(name.size() - std::string_view(".png").size());
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
    std::optional<Image> image = bytes ? Image::Decode(*bytes, file.string()) : std::nullopt;
    if (!image) {
      log::Warning("Atlas '" + label + "' skips sprite '" + name + "': its file cannot be read as a picture");
      continue;
    }
    fs::path borderFile = file;
    borderFile.replace_extension(".border");
    // Has to come before the picture is moved into `sources`, since the border is checked against
    // its size.
    std::optional<SpriteBorder> border = ReadBorder(borderFile, *image);
    sources.push_back(AtlasSource{std::move(name), std::move(*image), border});
  }
  return Pack(std::move(sources), label);
}

// Warns only once for each missing name, so asking every frame does not fill the log. Though
// const, it records the name in reportedMissing_.
std::optional<AtlasSprite> Atlas::Find(std::string_view name) const {
  if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  if (reportedMissing_.find(name) == reportedMissing_.end()) {
    reportedMissing_.emplace(name);
    log::Warning("Atlas '" + label_ + "' has no sprite '" + std::string(name) + "'");
  }
  return std::nullopt;
}

// Unlike Find, this logs nothing, so it suits asking about a sprite that may not exist.
bool Atlas::Contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& entry : sprites_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
